#include "flange/reports/reportsource.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "flange/results/asmeout1.h"
#include "kit/ui/control.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/forms.h"
#include "kit/ui/legiblecolours.h"

namespace flange {

QString SheetSource::caption(const QString& window, const QString& label) const {
  if (sheet.has(window, label)) return sheet.text(window, label);
  return extra.value(window).value(label);
}

void SheetSource::setCase(const FlangeInput& in) {
  options.clear();
  static const char* types[] = {"Optwn", "Optso", "Optlap", "Optflatpl"};
  static const char* facings[] = {"Optrfflat", "Optrfsw", "Optrtj", "Optflatf", "Optfullf"};
  static const char* codes[] = {"Optasme", "Opt5500", "Optcen", "Optasme2"};
  static const char* loads[] = {"Optponly", "Optpw", "Optcomb"};
  options << types[int(in.type)] << facings[int(in.facing)] << codes[int(in.code)]
          << loads[int(in.loadCase)] << (in.si ? "Optsi" : "Opteng");
  if (in.extInGasketLoad) options << QStringLiteral("Checkext");
  if (in.boltSpacingCorrection) options << QStringLiteral("Checkbsc");
}

namespace {

// A control of a loaded window by the name the report tables give; nothing
// while the window is not loaded.
QWidget* control(const QString& window, const QString& name) {
  kit::Form* f = kit::Forms::find(window);
  return f ? kit::control(f, name) : nullptr;
}

QString widgetText(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  // A file-name label holds the path whole, however little of it shows.
  if (auto* l = qobject_cast<QLabel*>(w)) return kit::filePathShown(l);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  return {};
}

}  // namespace

QString WindowSource::text(const QString& name) const { return widgetText(control(QStringLiteral("Flangeinput1"), name)); }

bool WindowSource::chosen(const QString& name) const {
  auto* b = qobject_cast<QAbstractButton*>(control(QStringLiteral("Flangeinput1"), name));
  return b && b->isChecked();
}

QString WindowSource::caption(const QString& window, const QString& label) const {
  return widgetText(control(window, label));
}

bool WindowSource::red(const QString& window, const QString& label) const {
  const QWidget* w = control(window, label);
  return w && kit::lettersColour(w) == kit::kRed;
}

FlangeFindings WindowSource::findings() const {
  const ::asmeout1* out = kit::Forms::find<::asmeout1>();
  return out ? out->findings() : FlangeFindings{};
}

void WindowSource::fillEmpty(const QString& name, const QString& t) {
  auto* e = qobject_cast<QLineEdit*>(control(QStringLiteral("Flangeinput1"), name));
  if (!e || !e->text().isEmpty()) return;
  // An empty cell already reads as 0 to the calculation: the results it
  // printed still belong to the input, so the fill runs no edit handling.
  const QSignalBlocker quiet(e);
  e->setText(t);
}

void WindowSource::setValueDisplay(const QString& label, const QString& t) {
  if (!kit::Forms::hasFactory(QStringLiteral("check"))) return;
  kit::Form* check = kit::Forms::find(QStringLiteral("check"));
  if (!check) check = kit::Forms::load(QStringLiteral("check"));
  if (check) kit::control<QLabel>(check, label)->setText(t);
}

}  // namespace flange
