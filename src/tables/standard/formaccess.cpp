/*
 * Reads and writes the controls of another window by name, so that a picker can fill a window it
 * knows only as a QWidget. The functions that take a form accept null and then do nothing or
 * return an empty or false result, which lets callers pass on a failed window look-up untested.
 */
#include "tables/standard/formaccess.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "kit/ui/control.h"
#include "kit/ui/controls.h"

namespace stdtables {

namespace {
// The caption of a label or the text box's text; the control must be one of the two.
QLabel* asLabel(QWidget* w) { return qobject_cast<QLabel*>(w); }
QLineEdit* asBox(QWidget* w) { return qobject_cast<QLineEdit*>(w); }
}  // namespace

QString childText(const QWidget* form, const char* name) {
  if (!form) return {};
  QWidget* w = kit::control(form, name);
  if (QLabel* l = asLabel(w)) return l->text();
  if (QLineEdit* e = asBox(w)) return e->text();
  if (w) kit::control<QLineEdit>(form, name);  // neither: fails as the wrong class
  return {};
}

// True only when the text was written, to a label or a text box.
bool setChildText(QWidget* form, const char* name, const QString& text) {
  if (!form) return false;
  QWidget* w = kit::control(form, name);
  if (QLabel* l = asLabel(w)) {
    l->setText(text);
    return true;
  }
  if (QLineEdit* e = asBox(w)) {
    e->setText(text);
    return true;
  }
  if (w) kit::control<QLineEdit>(form, name);
  return false;
}

void setChildEnabled(QWidget* form, const char* name, bool on) {
  if (form) kit::control(form, name)->setEnabled(on);
}

void chooseOption(QWidget* form, const char* name) {
  if (form) kit::control<kit::OptionButton>(form, name)->setValue(true);
}

bool optionChosen(const QWidget* form, const char* name) {
  return form && kit::control<QAbstractButton>(form, name)->isChecked();
}

void callProcedure(QWidget* form, const char* name) {
  // The kit namespace is needed: unqualified, the name would find this function and recurse.
  if (form) kit::callProcedure(form, name);
}

}  // namespace stdtables
