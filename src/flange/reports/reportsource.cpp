#include "flange/reports/reportsource.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "flange/input/flangeinput1.h"
#include "flange/calc/designboxescalc.h"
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

QString SheetSource::text(const QString& control) const {
  const QString typed = texts.value(control);
  // The design the options chosen make, once it has a type and a facing.
  const auto first = [this](std::initializer_list<const char*> names) {
    int i = 0;
    for (const char* n : names) {
      if (options.contains(QString::fromLatin1(n))) return i;
      ++i;
    }
    return -1;
  };
  const int type = first({"Optwn", "Optso", "Optlap", "Optflatpl"});
  const int facing = first({"Optrfflat", "Optrfsw", "Optrtj", "Optflatf", "Optfullf"});
  const int code = first({"Optasme", "Opt5500", "Optcen", "Optasme2"});
  if (type < 0 || facing < 0) return typed;
  const DesignChoice d{FlangeType(type), Facing(facing), code < 0 ? DesignCode::AsmeDiv1 : DesignCode(code)};
  return designText(d, control, typed);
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

// A control of the design window by the name the report tables give;
// nothing while the window is not loaded.
QWidget* designControl(const QString& name) {
  kit::Form* f = kit::Forms::find(QStringLiteral("Flangeinput1"));
  return f ? kit::control(f, name) : nullptr;
}

// A control of a window of the run: the results window or one opened from it.
QWidget* runControl(const kit::Run& run, const QString& window, const QString& name) {
  kit::Form* f = kit::Forms::ofRun(run, window);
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

QString WindowSource::text(const QString& name) const {
  // A box of the design window as the design chosen reads it: one hidden
  // for it reads as the design has it.
  if (auto* design = qobject_cast<Flangeinput1*>(kit::Forms::find(QStringLiteral("Flangeinput1"))))
    if (qobject_cast<QLineEdit*>(designControl(name))) return design->designText(name);
  return widgetText(designControl(name));
}

bool WindowSource::chosen(const QString& name) const {
  auto* b = qobject_cast<QAbstractButton*>(designControl(name));
  return b && b->isChecked();
}

QString WindowSource::caption(const QString& window, const QString& label) const {
  return widgetText(runControl(results_, window, label));
}

bool WindowSource::red(const QString& window, const QString& label) const {
  const QWidget* w = runControl(results_, window, label);
  return w && kit::lettersColour(w) == kit::kRed;
}

FlangeFindings WindowSource::findings() const {
  const ::asmeout1* out = results_.window<::asmeout1>();
  return out ? out->findings() : FlangeFindings{};
}

void WindowSource::fillEmpty(const QString& name, const QString& t) {
  auto* e = qobject_cast<QLineEdit*>(designControl(name));
  if (!e || !e->text().isEmpty()) return;
  // An empty cell already reads as 0 to the calculation: the results it
  // printed still belong to the input, so the fill runs no edit handling.
  const QSignalBlocker quiet(e);
  e->setText(t);
}

void WindowSource::setValueDisplay(const QString& label, const QString& t) {
  if (!kit::Forms::hasFactory(QStringLiteral("check")) || !results_.live()) return;
  kit::Form* check = kit::Forms::ofRun(results_, QStringLiteral("check"));
  if (!check) {
    // One value display at a time: one another run wrote goes.
    kit::Forms::unload(QStringLiteral("check"));
    check = kit::Forms::load(QStringLiteral("check"));
    if (check) check->openedFrom(results_);
  }
  if (check) kit::control<QLabel>(check, label)->setText(t);
}

}  // namespace flange
