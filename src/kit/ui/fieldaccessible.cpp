#include "kit/ui/fieldaccessible.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QLabel>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QValidator>
#include <utility>

#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/covered.h"
#include "kit/ui/handlerwait.h"
#include "kit/ui/heldactions.h"
#include "kit/ui/overqtaccessible.h"
#include "kit/ui/textboundary.h"

namespace kit {
namespace {

class FieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
 public:
  explicit FieldAccessible(QLineEdit* e) : QAccessibleWidget(e, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    // A result box offers nothing to write into.
    if (t == QAccessible::EditableTextInterface && !edit()->isReadOnly())
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !edit()->isReadOnly();
    s.readOnly = edit()->isReadOnly();
    s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    // Under a panel shown over it, not read reviewing the window.
    if (coveredWhole(edit())) s.invisible = true;
    return s;
  }

  QString text(QAccessible::Text t) const override {
    QString s;
    if (t == QAccessible::Value) s = shown();
    if (s.isEmpty()) s = QAccessibleWidget::text(t);
    // A box of a grid, named by the window's words with no prompt to say
    // its unit, is heard with the unit its row or column shows.
    if (t == QAccessible::Name && !labelledByPrompt()) s = namedWithUnit(edit(), s);
    // A description repeating the field's own text (the tooltip a narrow
    // cell carries to show its whole number) would be heard after the value
    // again: "11.75 selected. 11.75."
    if (t == QAccessible::Description && s.simplified() == edit()->text().simplified()) s.clear();
    if (s.isEmpty() && t == QAccessible::Description) s = edit()->placeholderText();
    return s;
  }

  // Focus given through the interface to a field a waiting handler covers
  // would be its window's focus once the wait ends, its handlers run then;
  // given to a hidden field, the keys would type into a field nobody sees.
  void doAction(const QString& action) override {
    if (!takesAssistiveInput(edit())) return;
    QAccessibleWidget::doAction(action);
  }

  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    put(text);
  }

  // ---- text ----
  // Every offset and range is checked against the text before anything is
  // made of it: Qt pads a text to an offset past its end (an insert at
  // 2147483647 built 4 GB of blanks, the program stopped answering and could
  // end for want of memory). A question out of range has no answer, a change
  // out of range is refused, the text kept.
  QString text(int start, int end) const override {
    if (!spans(start, end) || edit()->echoMode() != QLineEdit::Normal) return {};
    return edit()->text().mid(start, end - start);
  }
  int characterCount() const override { return int(edit()->text().size()); }
  int cursorPosition() const override { return edit()->cursorPosition(); }
  void setCursorPosition(int position) override {
    if (holds(position) && takesAssistiveInput(edit())) edit()->setCursorPosition(position);
  }
  int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !edit()->hasSelectedText()) return;
    *start = edit()->selectionStart();
    *end = edit()->selectionEnd();
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0 && takesAssistiveInput(edit())) edit()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0 && spans(start, end) && takesAssistiveInput(edit())) edit()->setSelection(start, end - start);
  }
  // One run, the whole text: a field shows no attributes.
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = -1;
    if (!holds(offset)) return {};
    *start = 0;
    *end = characterCount();
    return {};
  }
  QRect characterRect(int offset) const override {
    const QString t = shown();
    if (offset < 0 || offset >= t.size()) return {};
    const QFontMetrics fm(edit()->font());
    QStyleOptionFrame opt;
    opt.initFrom(edit());
    const QRect box = edit()->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit())
                          .marginsRemoved(edit()->textMargins());
    const int width = fm.horizontalAdvance(t);
    int left = box.left() + 2;
    if (edit()->alignment() & Qt::AlignRight) left = box.right() - 2 - width;
    if (edit()->alignment() & Qt::AlignHCenter) left = box.center().x() - width / 2;
    const QRect r(left + fm.horizontalAdvance(t.left(offset)), box.center().y() - fm.height() / 2,
                  fm.horizontalAdvance(t.mid(offset, 1)), fm.height());
    return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int end) override {
    if (!spans(start, end) || !takesAssistiveInput(edit())) return;
    edit()->setCursorPosition(end);
    edit()->setCursorPosition(start);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    if (!readable(start, end)) return {};
    return textAround(shown(), caretAt(offset), type, TextSide::Before, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    if (!readable(start, end)) return {};
    return textAround(shown(), caretAt(offset), type, TextSide::At, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    if (!readable(start, end)) return {};
    return textAround(shown(), caretAt(offset), type, TextSide::After, start, end);
  }

  // ---- editable text ----
  void deleteText(int start, int end) override {
    if (spans(start, end)) put(edit()->text().remove(start, end - start));
  }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    // Longer than the field takes, it would be cut: refused whole, before
    // it is built.
    if (spans(start, end) && fits(characterCount() - (end - start), text.size()))
      put(edit()->text().replace(start, end - start, text));
  }

 private:
  QLineEdit* edit() const { return static_cast<QLineEdit*>(object()); }

  // A prompt (or the unit beside it, kit/ui/accessible.h) labels it: the
  // label says the unit.
  bool labelledByPrompt() const {
    const QWidget* parent = edit()->parentWidget();
    if (!parent) return false;
    for (const QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      if (l->buddy() == edit()) return true;
    return false;
  }

  // The text as a person sees it: a password field's as its marks.
  QString shown() const {
    switch (edit()->echoMode()) {
      case QLineEdit::Normal: return edit()->text();
      case QLineEdit::NoEcho: return {};
      default: return QString(edit()->text().size(), QLatin1Char('*'));
    }
  }

  // An offset within the text, its end included; a range within it, its
  // start not after its end.
  bool holds(int offset) const { return offset >= 0 && offset <= characterCount(); }
  bool spans(int start, int end) const { return holds(start) && holds(end) && start <= end; }
  // Whether `added` characters join `kept` within the field's longest text.
  bool fits(qsizetype kept, qsizetype added) const { return added <= edit()->maxLength() - kept; }

  bool readable(int* start, int* end) const {
    if (edit()->echoMode() == QLineEdit::Normal) return true;
    *start = *end = -1;
    return false;
  }
  // -2: at the caret.
  int caretAt(int offset) const { return offset == -2 ? edit()->cursorPosition() : offset; }

  // A text written through the interface: refused by a read-only field, a
  // hidden or greyed one (the keys could not reach it: a greyed allowable took
  // a number), by a field whose validator would not take it whole, and by a
  // field of a window a waiting handler covers (its change would run that
  // window's handlers), and a text longer than the field takes (it would be
  // cut short).
  // Taken, it is an edit of the user's as typing is: the field's checks of a
  // typed entry (a minus refused at its key, naming the field) and its
  // handlers of an edit run alike, and Undo takes it back.
  void put(QString text) {
    if (edit()->isReadOnly() || !takesAssistiveInput(edit()) || !fits(0, text.size())) return;
    if (const QValidator* v = edit()->validator()) {
      int at = 0;
      if (v->validate(text, at) != QValidator::Acceptable) return;
    }
    if (text == edit()->text()) return;
    edit()->selectAll();
    edit()->insert(text);
  }
};

// Tab into a field selects its text, and Qt 6.4 tells a screen reader of the
// selection before it tells it of the focus: Orca said the selected number
// ("100 selected"), then the field with it again ("Relief Temperature T:
// deg.C text. 100 selected."). Where a reader listens, the text is selected
// once Qt has told it of the focus; a key, a click or an input method's text
// arriving before then finds it selected, as Qt would have it.
class Field : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* e) override {
    const Qt::FocusReason r = e->reason();
    const bool selects = (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason) &&
                         inputMask().isEmpty() && !hasSelectedText();
    if (!selects || !screenReaderListens()) return QLineEdit::focusInEvent(e);
    QFocusEvent unselected(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&unselected);
    pending_ = true;
    QTimer::singleShot(0, this, [this] { selectPending(); });
  }
  void focusOutEvent(QFocusEvent* e) override {
    pending_ = false;
    QLineEdit::focusOutEvent(e);
  }
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::InputMethod:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: selectPending(); break;
      default: break;
    }
    return QLineEdit::event(e);
  }

 private:
  void selectPending() {
    if (!std::exchange(pending_, false)) return;
    if (hasFocus() && !hasSelectedText()) selectAll();
  }
  bool pending_ = false;
};

QAccessibleInterface* fieldAccessible(const QString& cls, QObject* o) {
  // A spin box's own line edit is heard through the spin box.
  if (cls != QLatin1String("QLineEdit") || o->objectName() == QLatin1String("qt_spinbox_lineedit")) return nullptr;
  auto* e = qobject_cast<QLineEdit*>(o);
  return e ? new FieldAccessible(e) : nullptr;
}

// A text view (a message's text too long for a label shows in a read-only
// one) as Qt presents it (kit/ui/overqtaccessible.h), with every offset
// checked first as a field's are, and a read-only one offering no editable
// text: Qt's took an assistive tool's edit of a message's text, inserting at
// the caret where the offset was not in the text.
class TextViewAccessible : public HeldActionsOverQt,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  using HeldActionsOverQt::HeldActionsOverQt;

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface && qtText()) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
      return qtEdit() && !readOnly() ? static_cast<QAccessibleEditableTextInterface*>(this) : nullptr;
    return HeldActionsOverQt::interface_cast(t);
  }

  // ---- text: Qt's, within the text ----
  QString text(int start, int end) const override { return spans(start, end) ? qtText()->text(start, end) : QString(); }
  int characterCount() const override { return qtText()->characterCount(); }
  int cursorPosition() const override { return qtText()->cursorPosition(); }
  void setCursorPosition(int position) override {
    if (holds(position) && takesInput()) qtText()->setCursorPosition(position);
  }
  int selectionCount() const override { return qtText()->selectionCount(); }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index >= 0 && index < selectionCount()) qtText()->selection(index, start, end);
  }
  void addSelection(int start, int end) override {
    if (spans(start, end) && takesInput()) qtText()->addSelection(start, end);
  }
  void removeSelection(int index) override {
    if (index >= 0 && index < selectionCount() && takesInput()) qtText()->removeSelection(index);
  }
  void setSelection(int index, int start, int end) override {
    if (index >= 0 && index <= selectionCount() && spans(start, end) && takesInput())
      qtText()->setSelection(index, start, end);
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = -1;
    return holds(offset) ? qtText()->attributes(offset, start, end) : QString();
  }
  QRect characterRect(int offset) const override {
    return offset >= 0 && offset < characterCount() ? qtText()->characterRect(offset) : QRect();
  }
  int offsetAtPoint(const QPoint& point) const override { return qtText()->offsetAtPoint(point); }
  void scrollToSubstring(int start, int end) override {
    if (spans(start, end) && takesInput()) qtText()->scrollToSubstring(start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    return textAround(whole(), offset, type, TextSide::Before, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    return textAround(whole(), offset, type, TextSide::At, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    return textAround(whole(), offset, type, TextSide::After, start, end);
  }

  // ---- editable text: Qt's, within the text, never of a read-only,
  // hidden or greyed view ----
  void deleteText(int start, int end) override {
    if (edits() && spans(start, end)) qtEdit()->deleteText(start, end);
  }
  void insertText(int offset, const QString& text) override {
    if (edits() && holds(offset)) qtEdit()->insertText(offset, text);
  }
  void replaceText(int start, int end, const QString& text) override {
    if (edits() && spans(start, end)) qtEdit()->replaceText(start, end, text);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value || edits()) HeldActionsOverQt::setText(t, text);
  }

 private:
  QAccessibleTextInterface* qtText() const { return qt()->textInterface(); }
  QAccessibleEditableTextInterface* qtEdit() const { return qt()->editableTextInterface(); }
  bool readOnly() const {
    if (auto* t = qobject_cast<const QTextEdit*>(object())) return t->isReadOnly();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(object())) return p->isReadOnly();
    return true;
  }
  bool edits() const { return !readOnly() && takesInput(); }
  bool holds(int offset) const { return offset >= 0 && offset <= characterCount(); }
  bool spans(int start, int end) const { return holds(start) && holds(end) && start <= end; }
  // The text by the view's own offsets (a paragraph's end is one).
  QString whole() const {
    QString t = qtText()->text(0, characterCount());
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
  }
};

// Where Qt makes a text view's object, Qt's is made first and given out
// through ours.
QAccessibleInterface* textViewAccessible(const QString& cls, QObject* o) {
  if (makingQtAccessible(o)) return nullptr;
  if (cls != QLatin1String("QTextEdit") && cls != QLatin1String("QPlainTextEdit")) return nullptr;
  QAccessibleInterface* qt = qtAccessible(o);
  return qt ? new TextViewAccessible(qt) : nullptr;
}

}  // namespace

void describeFieldsToScreenReaders() {
  static const bool installed =
      (QAccessible::installFactory(fieldAccessible), QAccessible::installFactory(textViewAccessible), true);
  Q_UNUSED(installed);
}

QLineEdit* makeField(const QString& text, QWidget* parent) { return new Field(text, parent); }

}  // namespace kit
