#include "tables/standard/formaccess.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>

#include "kit/twips.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/val.h"

namespace stdtables {

QString childText(const QWidget* form, const char* name) {
  if (!form) return {};
  const QString n = QString::fromLatin1(name);
  if (auto* l = form->findChild<QLabel*>(n)) return l->text();
  if (auto* e = form->findChild<QLineEdit*>(n)) return e->text();
  return {};
}

bool setChildText(QWidget* form, const char* name, const QString& text) {
  if (!form) return false;
  const QString n = QString::fromLatin1(name);
  if (auto* l = form->findChild<QLabel*>(n)) {
    l->setText(text);
    return true;
  }
  if (auto* e = form->findChild<QLineEdit*>(n)) {
    e->setText(text);
    return true;
  }
  return false;
}

void setChildEnabled(QWidget* form, const char* name, bool on) {
  if (!form) return;
  if (auto* w = form->findChild<QWidget*>(QString::fromLatin1(name))) w->setEnabled(on);
}

void chooseOption(QWidget* form, const char* name) {
  if (!form) return;
  if (auto* o = form->findChild<kit::OptionButton*>(QString::fromLatin1(name))) o->setValue(true);
}

bool optionChosen(const QWidget* form, const char* name) {
  if (!form) return false;
  auto* b = form->findChild<QAbstractButton*>(QString::fromLatin1(name));
  return b && b->isChecked();
}

bool callProcedure(QWidget* form, const char* name) {
  return form && QMetaObject::invokeMethod(form, name, Qt::DirectConnection);
}

}  // namespace stdtables
