#include "app/printdata.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "app/modulemanifest.h"
#include "app/reportpage.h"
#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/control.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"

namespace {
using Binding = app::PrintTitleSpec;
const Binding* binding(const QString& tag) { return app::findPrintTitle(tag); }

// The dialog's own titles, shown for a module that has kept none.
const char* const kDesignTitles[2] = {"Project / Description:", "Calculation Details:"};
const char* const kTitlePrompts[2] = {"Title line 1", "Title line 2"};
// Where a module has no title labels (the pipe data window), the titles
// typed for it are held on its window, for as long as it is loaded.
const char* const kHeldTitles[2] = {"printTitle1", "printTitle2"};

QHash<QString, std::function<void()>>& reports() {
  static QHash<QString, std::function<void()>> r;
  return r;
}

}  // namespace

Printdata::Printdata() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Print Data"));
  setWidthTwips(5400);
  setHeightTwips(1755);
  using kit::Kind;
  kit::build(this, {
      {"Label3", Kind::Label, "Add required title data:", 120, 120, 2655, 255, {.prompts = "Txttitl1"}},
      {"Txttitl1", Kind::Field, kDesignTitles[0], 120, 360, 5055, 285, {.accessible = kTitlePrompts[0]},
       &txttitl1_},
      {"txttitl2", Kind::Field, kDesignTitles[1], 120, 720, 5055, 285, {.accessible = kTitlePrompts[1]},
       &txttitl2_},
      {"source", Kind::Label, "", 120, 1200, 2295, 375, {.hidden = true}, &source_},
      {"Command2", Kind::Button, "Cancel", 3240, 1200, 855, 375, {}, &cancel_},
      {"Command1", Kind::Button, "Print", 4320, 1200, 855, 375, {}, &print_},
  });
  setDialogButtons(print_, cancel_);
  connect(print_, &QPushButton::clicked, this, &Printdata::Command1_Click);
  connect(cancel_, &QPushButton::clicked, this, &Printdata::Command2_Click);
  // The module keeps the titles as they are typed: the dialog closing with
  // its results (an input changed) takes none of them with it.
  for (QLineEdit* box : {txttitl1_, txttitl2_}) connect(box, &QLineEdit::textEdited, this, &Printdata::titlesToModule);
}

void Printdata::formLoad() { kit::centreOnMenu(this); }

Printdata* Printdata::open(const QString& tag, QWidget* button) {
  auto* d = kit::form<Printdata>();
  // Open for this tag, the dialog holds what was typed in it: it only comes
  // forward. Otherwise it starts from the module's titles.
  if (!d->isVisible() || d->source() != tag) {
    d->setSource(tag);
    d->titlesFromModule();
  }
  d->watch(button);
  d->show();
  d->raise();
  d->activateWindow();
  return d;
}

void Printdata::setReport(const QString& tag, std::function<void()> report) {
  reports()[tag] = std::move(report);
}

QString Printdata::titleFieldOf(const QString& window, const QString& label) {
  for (const app::ModuleSpec& m : app::modules())
    for (const Binding& b : m.printTitles) {
      if (window != QLatin1String(b.window)) continue;
      if (b.line1 && label == QLatin1String(b.line1)) return QString::fromLatin1(kTitlePrompts[0]);
      if (b.line2 && label == QLatin1String(b.line2)) return QString::fromLatin1(kTitlePrompts[1]);
    }
  return {};
}

QString Printdata::source() const { return source_->text(); }
void Printdata::setSource(const QString& tag) { source_->setText(tag); }

kit::Form* Printdata::moduleWindow() const {
  const Binding* b = binding(source());
  return b ? kit::Forms::find(QString::fromLatin1(b->window)) : nullptr;
}

std::pair<QLabel*, QLabel*> Printdata::titleLabels() const {
  const Binding* b = binding(source());
  kit::Form* w = b && b->line1 ? moduleWindow() : nullptr;
  if (!w) return {};
  return {kit::control<QLabel>(w, b->line1), kit::control<QLabel>(w, b->line2)};
}

void Printdata::titlesFromModule() {
  const auto [l1, l2] = titleLabels();
  const QLabel* labels[2] = {l1, l2};
  QLineEdit* boxes[2] = {txttitl1_, txttitl2_};
  const kit::Form* w = moduleWindow();
  for (int i : {0, 1}) {
    const QVariant held = w ? w->property(kHeldTitles[i]) : QVariant();
    boxes[i]->setText(labels[i] ? labels[i]->text()
                      : held.isValid() ? held.toString()
                                       : QString::fromLatin1(kDesignTitles[i]));
  }
}

void Printdata::titlesToModule() {
  const auto [l1, l2] = titleLabels();
  QLabel* labels[2] = {l1, l2};
  const QLineEdit* boxes[2] = {txttitl1_, txttitl2_};
  kit::Form* w = moduleWindow();
  for (int i : {0, 1}) {
    if (labels[i]) labels[i]->setText(boxes[i]->text());
    else if (w) w->setProperty(kHeldTitles[i], boxes[i]->text());
  }
}

void Printdata::watch(QWidget* button) {
  Q_ASSERT(button);
  if (button_ == button) return;
  if (button_) {
    button_->removeEventFilter(this);
    disconnect(button_, &QObject::destroyed, this, nullptr);
  }
  button_ = button;
  button->installEventFilter(this);
  connect(button, &QObject::destroyed, this, &Printdata::closeWithResults);
}

bool Printdata::eventFilter(QObject* watched, QEvent* e) {
  if (watched == button_) {
    // Greyed by the module's results closer, or hidden by code (its window
    // unloaded); a window minimised hides its controls spontaneously and
    // keeps its results.
    const bool greyed = e->type() == QEvent::EnabledChange && !button_->isEnabled();
    const bool gone = e->type() == QEvent::Hide && !e->spontaneous();
    if (greyed || gone) closeWithResults();
  }
  return kit::Form::eventFilter(watched, e);
}

void Printdata::closeWithResults() {
  // The titles typed stay with the module (titlesToModule as they are typed)
  // for its next Print Data.
  if (kit::Forms::find<Printdata>() == this) kit::Forms::unload(this);
}

void Printdata::Command1_Click() {
  hide();
  const QString tag = source();
  titlesToModule();
  const Binding* b = binding(tag);
  // Stays loaded: the reports read the title boxes while they print. A
  // registered routine goes first; otherwise the module window's own.
  std::function<void()> report = reports().value(tag);
  kit::Form* w = b ? kit::Forms::find(QString::fromLatin1(b->window)) : nullptr;
  if (!report && w) {
    const QPointer<kit::Form> module(w);
    const char* method = b->report;
    report = [module, method] {
      if (module) kit::callProcedure(module, method);
    };
  }
  if (!report) {
    // The dialog closes with its module window, so only a tag no module
    // prints under comes here; it is said, never passed over.
    kit::Forms::unload(this);
    kit::msgBox(QStringLiteral("Nothing was printed: the window whose results this prints is not open."),
                kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  // The dialog closes with the results it prints: its showing is the run.
  app::runReport(app::PrintedRun(runShown()), report);
}

void Printdata::Command2_Click() {
  setVisible(false);
  titlesToModule();
  kit::Forms::unload(this);
}
