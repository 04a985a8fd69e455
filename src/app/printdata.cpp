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
      {"Txttitl1", Kind::Field, "Project / Description:", 120, 360, 5055, 285, {.accessible = "Title line 1"},
       &txttitl1_},
      {"txttitl2", Kind::Field, "Calculation Details:", 120, 720, 5055, 285, {.accessible = "Title line 2"},
       &txttitl2_},
      {"source", Kind::Label, "", 120, 1200, 2295, 375, {.hidden = true}, &source_},
      {"Command2", Kind::Button, "Cancel", 3240, 1200, 855, 375, {}, &cancel_},
      {"Command1", Kind::Button, "Print", 4320, 1200, 855, 375, {}, &print_},
  });
  setDialogButtons(print_, cancel_);
  connect(print_, &QPushButton::clicked, this, &Printdata::Command1_Click);
  connect(cancel_, &QPushButton::clicked, this, &Printdata::Command2_Click);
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

QString Printdata::source() const { return source_->text(); }
void Printdata::setSource(const QString& tag) { source_->setText(tag); }

std::pair<QLabel*, QLabel*> Printdata::titleLabels() const {
  const Binding* b = binding(source());
  kit::Form* w = b && b->line1 ? kit::Forms::find(QString::fromLatin1(b->window)) : nullptr;
  if (!w) return {};
  return {kit::control<QLabel>(w, b->line1), kit::control<QLabel>(w, b->line2)};
}

void Printdata::titlesFromModule() {
  const auto [l1, l2] = titleLabels();
  if (l1) txttitl1_->setText(l1->text());
  if (l2) txttitl2_->setText(l2->text());
}

void Printdata::titlesToModule() {
  const auto [l1, l2] = titleLabels();
  if (l1) l1->setText(txttitl1_->text());
  if (l2) l2->setText(txttitl2_->text());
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
  // The titles typed go with it: they were typed for results that are gone.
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
  app::runReport(report);
}

void Printdata::Command2_Click() {
  setVisible(false);
  titlesToModule();
  kit::Forms::unload(this);
}
