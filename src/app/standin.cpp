#include "app/standin.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/formmain.h"
#include "app/messagebox.h"
#include "app/moduletable.h"
#include "kit/ui/builder.h"
#include "kit/ui/menulink.h"

ModuleStandIn::ModuleStandIn(const QString& name, const QString& title, bool asksQuit, Kind kind)
    : kit::Form(name), asksQuit_(asksQuit), kind_(kind) {
  setWidthTwips(5400);
  setHeightTwips(1900);
  // The controls are built with zero positions and sizes, because this layout places them.
  auto* lay = new QVBoxLayout(this);
  QLabel* note = nullptr;
  QPushButton* close = nullptr;
  kit::build(this, {
      {"standintitle", kit::Kind::Label, "", 0, 0, 0, 0, {.bold = kit::Face::Bold, .wrap = true, .laidOut = true},
       &heading_},
      {"", kit::Kind::Label, "This part of Karvell is not in the program yet.", 0, 0, 0, 0,
       {.wrap = true, .laidOut = true}, &note},
      {"standinclose", kit::Kind::Button, "Close", 0, 0, 0, 0, {.laidOut = true}, &close},
      // The compressor window learns its design code from the menu through this label.
      {"source", kit::Kind::Label, "", 0, 0, 0, 0, {.hidden = true, .laidOut = true}},
  });
  QFont f = heading_->font();
  f.setPointSizeF(f.pointSizeF() * 1.2);
  heading_->setFont(f);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  lay->addWidget(heading_);
  lay->addWidget(note);
  lay->addStretch();
  lay->addWidget(close, 0, Qt::AlignRight);
  // Comes last because setTitle writes to heading_, which has no label until kit::build has run.
  setTitle(title);
}

void ModuleStandIn::setTitle(const QString& title) {
  setWindowTitle(title);
  heading_->setText(title);
}

// With no menu loaded, the window stays where it is and currentprogAtLoad_ stays empty.
void ModuleStandIn::formLoad() {
  auto* menu = kit::Forms::find<formmain>();
  if (!menu) return;
  currentprogAtLoad_ = menu->currentprog();
  kit::centreOnMenu(this);
}

bool ModuleStandIn::queryUnload(CloseReason) {
  if (kind_ == Kind::Plain) return true;
  // A refused question must return before the buttons are freed: the window then stays open with
  // the menu as it was.
  if (asksQuit_ && !app::askQuestion(QString::fromLatin1(app::kQuitQuestion))) return false;
  if (auto* menu = kit::Forms::find<formmain>()) menu->freeallbuttons();
  return true;
}

namespace app {
namespace {
kit::Forms::Factory standInFactory(const QString& window, const QString& title) {
  for (const auto& r : moduleRows()) {
    if (!r.window || window != QLatin1String(r.window)) continue;
    // The flag is copied out so that the factory holds its own value and not a reference to the
    // table row.
    const bool asks = r.asksQuit;
    return [window, title, asks] { return new ModuleStandIn(window, title, asks); };
  }
  return [window, title] { return new ModuleStandIn(window, title, false, ModuleStandIn::Kind::Plain); };
}
}  // namespace

kit::Form* loadMenuWindow(const QString& window, const QString& title) {
  return kit::Forms::load(window, standInFactory(window, title));
}

// A name that has no row in the table registers nothing.
void registerStandIn(const QString& window) {
  for (const auto& r : moduleRows())
    if (r.window && window == QLatin1String(r.window)) {
      kit::Forms::registerFactory(window, standInFactory(window, QString::fromLatin1(r.title)));
      return;
    }
}

}  // namespace app
