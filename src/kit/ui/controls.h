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

// Single-choice list box. The user browses it with the keys and picks a row
// with a click, a double click or Enter (Return or keypad Enter); Click runs
// on each pick: when the user picks a row, when code selects a row, and when
// the user picks the row that is already picked (a click on it is a click,
// even though nothing changes). The arrows, Page Up/Down, Home/End, Space and
// typing a row's first letters move the selection only: the row is marked
// and heard, and nothing runs. Escape, or leaving the list for another
// control, puts the selection back on the picked row. The user can move the
// choice but not clear it; a right click chooses nothing. listIndex() and
// text() read the picked row, so a handler, and whatever reads the list
// later, sees the row the user chose, never one only browsed past.
class ListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);
  ~ListBox() override;
  // The picked row, -1 when none is picked.
  int listIndex() const;
  // The picked row's text, empty when none is picked.
  QString text() const;
  // The headings shown over a fixed-column list's columns ("Large End",
  // "Small End"): each column a row shows is heard after its heading.
  void setColumnHeadings(const QStringList& headings);
 signals:
  void Click();
  // The picked row has become another one (just before its Click), or none
  // is picked any more (the rows cleared or the picked one removed).
  void pickChanged();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;

 private:
  QModelIndex selectedIndex() const;
  void pick(const QModelIndex& row, bool click);
  void pickCurrent();
  void backToPicked();
  void notePickGone();
  bool changedByPress_ = false;
  // Set while a key moves the selection or the selection goes back to the
  // picked row: a selection changed then picks nothing.
  bool browsing_ = false;
  QPersistentModelIndex picked_;
  bool hadPick_ = false;  // picked_ was valid when last looked at
};

// Lets pending window events run once from inside a handler.
void doEvents();

}  // namespace kit
