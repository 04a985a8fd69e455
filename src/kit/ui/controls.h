#pragma once
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

namespace kit {

// Option button of a group (the options sharing a parent). Its Click signal
// runs whenever the option becomes chosen, by the user's click or by
// setValue(true) from code; setValue(false) clears it without running
// anything, so a group may have no option chosen. Tab reaches the group at
// its chosen option.
class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* parent = nullptr);
  explicit OptionButton(const QString& text, QWidget* parent = nullptr);
  bool value() const { return isChecked(); }
  void setValue(bool on);
 signals:
  void Click();

 protected:
  void showEvent(QShowEvent* e) override;
};

// Check box whose Click signal runs whenever its value changes (by a click,
// Space, its accelerator, an accessibility tool or code) and whenever its value
// is set from code through setValue. Values: 0 clear, 1 ticked, 2 greyed.
class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent = nullptr);
  explicit CheckBox(const QString& text, QWidget* parent = nullptr);
  int value() const;
  void setValue(int v);
  // A caption longer than the box's width runs on over as many lines as the
  // box's height holds, beside the mark; the whole box takes the click.
  void setWordWrap(bool on);
  bool wordWrap() const { return wrap_; }
  // Whether the caption shows whole at the box's size.
  bool captionFits() const;
 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  QRect captionRect() const;
  bool wrap_ = false;
};

// Single-choice list box. Its Click signal runs once the selection stands on
// a row: when the user clicks a row or moves the selection with the keyboard,
// when code selects a row, and when the user clicks the row that is already
// selected (a click on it is a click, even though nothing changes). The user
// can move the choice but not clear it; a right click chooses nothing.
// listIndex() and text() read the selected row, so a handler sees the row the
// user chose, whatever the order in which the view moves its current item.
class ListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);
  // The selected row, -1 when none is selected.
  int listIndex() const;
  // The selected row's text, empty when none is selected.
  QString text() const;
 signals:
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;

 private:
  bool changedByPress_ = false;
};

// Lets pending window events run once from inside a handler.
void doEvents();

}  // namespace kit
