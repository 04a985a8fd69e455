#include "kit/ui/controls.h"

#include <QCoreApplication>

namespace kit {

OptionButton::OptionButton(QWidget* parent) : OptionButton(QString(), parent) {}
OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    if (on) emit Click();
  });
}

void OptionButton::setValue(bool on) {
  if (on) {
    setChecked(true);
    return;
  }
  if (!isChecked()) return;
  // Auto-exclusive buttons refuse to be cleared; lift that for the moment.
  const bool excl = autoExclusive();
  setAutoExclusive(false);
  setChecked(false);
  setAutoExclusive(excl);
}

CheckBox::CheckBox(QWidget* parent) : CheckBox(QString(), parent) {}
CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
  connect(this, &QCheckBox::clicked, this, [this] { emit Click(); });
}

int CheckBox::value() const {
  switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

void CheckBox::setValue(int v) {
  if (v == 2) setTristate(true);
  setCheckState(v == 1 ? Qt::Checked : (v == 2 ? Qt::PartiallyChecked : Qt::Unchecked));
  emit Click();
}

void doEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace kit
