#pragma once
#include <QCheckBox>
#include <QRadioButton>

namespace kit {

// Option button of a group (the options sharing a parent). Its Click signal
// runs whenever the option becomes chosen, by the user's click or by
// setValue(true) from code; setValue(false) clears it without running
// anything, so a group may have no option chosen.
class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* parent = nullptr);
  explicit OptionButton(const QString& text, QWidget* parent = nullptr);
  bool value() const { return isChecked(); }
  void setValue(bool on);
 signals:
  void Click();
};

// Check box whose Click signal runs on the user's click and whenever its value
// is set from code. Values: 0 clear, 1 ticked, 2 greyed.
class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent = nullptr);
  explicit CheckBox(const QString& text, QWidget* parent = nullptr);
  int value() const;
  void setValue(int v);
 signals:
  void Click();
};

// Lets pending window events run once from inside a handler.
void doEvents();

}  // namespace kit
