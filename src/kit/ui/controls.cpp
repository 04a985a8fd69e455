#include "kit/ui/controls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <algorithm>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "kit/ui/handlerwait.h"

namespace kit {

namespace {

// Tab reaches a group of options at its chosen option, as on the arrow keys
// the choice moves within the group: the others take the focus only by a
// click. With none chosen, Tab stops at each.
void keepTabOnTheChosen(QWidget* parent) {
  if (!parent) return;
  QList<OptionButton*> group;
  bool anyChosen = false;
  for (OptionButton* o : parent->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
    if (o->autoExclusive()) {
      group << o;
      anyChosen = anyChosen || o->isChecked();
    }
  for (OptionButton* o : group) o->setFocusPolicy(!anyChosen || o->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

OptionButton::OptionButton(QWidget* parent) : OptionButton(QString(), parent) {}
OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    keepTabOnTheChosen(parentWidget());
    if (on) emit Click();
  });
}

void OptionButton::showEvent(QShowEvent* e) {
  QRadioButton::showEvent(e);
  keepTabOnTheChosen(parentWidget());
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
  // Every change of value, whatever made it: a click, Space, its accelerator,
  // an accessibility tool's toggle, or code.
  connect(this, &QCheckBox::stateChanged, this, [this] { emit Click(); });
}

void CheckBox::setWordWrap(bool on) {
  wrap_ = on;
  update();
}

QRect CheckBox::captionRect() const {
  QStyleOptionButton opt;
  initStyleOption(&opt);
  const QRect mark = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
  const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this);
  return QRect(mark.right() + 1 + gap, 0, width() - mark.right() - 1 - gap, height());
}

bool CheckBox::captionFits() const {
  const QFontMetrics fm(font());
  if (!wrap_) return fm.horizontalAdvance(text()) <= captionRect().width();
  const QRect r = captionRect();
  return fm.boundingRect(r, Qt::TextWordWrap, text()).height() <= r.height() &&
         fm.boundingRect(r, Qt::TextWordWrap, text()).width() <= r.width();
}

void CheckBox::paintEvent(QPaintEvent* e) {
  if (!wrap_) {
    QCheckBox::paintEvent(e);
    return;
  }
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  opt.text.clear();
  // The mark level with the caption's first line.
  const QRect mark = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
  const QRect r = captionRect();
  const QRect text = fontMetrics().boundingRect(r, Qt::TextWordWrap, this->text());
  const int top = r.top() + (r.height() - text.height()) / 2;
  opt.rect = QRect(mark.left(), top + (fontMetrics().height() - mark.height()) / 2, mark.width(), mark.height());
  p.drawPrimitive(QStyle::PE_IndicatorCheckBox, opt);
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  const QRect caption(r.left(), top, r.width(), text.height());
  p.drawText(caption, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, this->text());
  // The focus is marked around the caption, as on a check box on one line.
  if (opt.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(opt);
    focus.rect = QRect(caption.left(), top, text.width(), text.height()).adjusted(-2, -2, 2, 2) & rect();
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

bool CheckBox::hitButton(const QPoint& pos) const { return wrap_ ? rect().contains(pos) : QCheckBox::hitButton(pos); }

int CheckBox::value() const {
  switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

void CheckBox::setValue(int v) {
  if (v == 2) setTristate(true);
  const int before = value();
  setCheckState(v == 1 ? Qt::Checked : (v == 2 ? Qt::PartiallyChecked : Qt::Unchecked));
  // Setting the value it has runs the handler too, as the windows' code expects.
  if (value() == before) emit Click();
}

namespace {

// A row of a fixed-column table shows only the columns the list is wide
// enough for; the rest hold data the program cuts out when the row is picked.
// A screen reader hears the row as a person reads it: the columns (runs of
// text set apart by two blanks or more) that show whole, each apart. A column
// the edge cuts is not heard: "1.315" cut to "1" would be heard as another
// number. Only when not even the first column shows whole is the part of it
// that shows heard. `width` is the room the text has, in pixels; a negative
// width lets the whole row show.
QString heardRow(const QString& text, const QFontMetrics& fm, int width, const QStringList& headings = {}) {
  static const QRegularExpression column(QStringLiteral("\\S+(?: \\S+)*"));
  QStringList heard;
  for (auto it = column.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (width >= 0 && fm.horizontalAdvance(text.left(m.capturedEnd())) > width) break;
    const QString heading = headings.value(heard.size());
    heard << (heading.isEmpty() ? m.captured() : heading + QLatin1Char(' ') + m.captured());
  }
  if (!heard.isEmpty() || width < 0) return heard.join(QStringLiteral(", "));
  // Not even the first column whole: the part of it that shows.
  int shown = 0;
  while (shown < text.size() && fm.horizontalAdvance(text.left(shown + 1)) <= width) ++shown;
  return text.left(shown).trimmed();
}

// The room a row's text has: from where the text starts to the right edge of
// the viewport, inside the vertical scroll bar. A list that scrolls sideways
// shows all of a row; -1 then.
int rowTextRoom(QListWidget* list) {
  if (list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || list->count() == 0) return -1;
  // The item delegate draws the text this far inside the row's rectangle.
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  const int left = list->visualItemRect(list->item(0)).left() + margin;
  return std::max(0, list->viewport()->width() - left);
}

// The headings over a fixed-column list's columns (ListBox::setColumnHeadings).
constexpr const char* kColumnHeadings = "kit_columnHeadings";

// Each row of a list heard as it shows (Qt::AccessibleTextRole): worked out
// again whenever the list shows, its viewport changes size (the vertical
// scroll bar coming or going), or rows come or change.
void hearRowsAsShown(QListWidget* list, int first = 0, int last = -1) {
  if (list->count() == 0) return;
  const int room = rowTextRoom(list);
  const QSignalBlocker block(list->model());
  if (last < 0) last = list->count() - 1;
  for (int i = first; i <= last && i < list->count(); ++i) {
    QListWidgetItem* it = list->item(i);
    const QVariant own = it->data(Qt::FontRole);
    const QFontMetrics fm(own.isValid() ? own.value<QFont>() : list->font());
    const QString heard = heardRow(it->text(), fm, room, list->property(kColumnHeadings).toStringList());
    if (it->data(Qt::AccessibleTextRole).toString() != heard) it->setData(Qt::AccessibleTextRole, heard);
  }
}

class RowsHeardAsShown : public QObject {
 public:
  explicit RowsHeardAsShown(QListWidget* list) : QObject(list), list_(list), viewport_(list->viewport()) {
    list->installEventFilter(this);
    viewport_->installEventFilter(this);
  }
  // The viewport is held from the start: while the list is being destroyed it
  // is a QListWidget no more, and its children still send events here.
  bool eventFilter(QObject* watched, QEvent* e) override {
    const QEvent::Type t = e->type();
    const bool list = watched == list_ && (t == QEvent::Show || t == QEvent::FontChange);
    const bool viewport = watched == viewport_ && t == QEvent::Resize;
    if ((list || viewport) && list_->isVisible()) hearRowsAsShown(list_);
    return false;
  }

 private:
  QListWidget* list_;
  QWidget* viewport_;
};

}  // namespace

void ListBox::setColumnHeadings(const QStringList& headings) {
  setProperty(kColumnHeadings, headings);
  if (isVisible()) hearRowsAsShown(this);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  new RowsHeardAsShown(this);
  connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
    if (isVisible()) hearRowsAsShown(this, first, last);
  });
  // A row's text set anew; the rows' own accessible texts are set with the
  // model's signals blocked, so this never runs for them.
  connect(model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
    if (isVisible()) hearRowsAsShown(this, from.row(), to.row());
  });
  // The selection, not the current item: a mouse press makes the row current
  // before it selects it, and a handler run at that moment sees no row.
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    changedByPress_ = true;
    if (browsing_) return;
    // A row chosen while a handler waits (the mouse and keys are held off, so
    // only the accessibility interface reaches here): the row stays as picked
    // and no handler runs under the waiting one.
    if (HandlerWait::covers(this)) {
      browsing_ = true;
      if (picked_.isValid()) selectionModel()->setCurrentIndex(picked_, QItemSelectionModel::ClearAndSelect);
      else clearSelection();
      browsing_ = false;
      return;
    }
    const QModelIndex row = selectedIndex();
    pick(row, row.isValid());
  });
  connect(model(), &QAbstractItemModel::rowsRemoved, this, &ListBox::notePickGone);
  connect(model(), &QAbstractItemModel::modelReset, this, &ListBox::notePickGone);
}

// The view empties its model and selection as it goes: nothing of this class
// may run then.
ListBox::~ListBox() {
  disconnect(model(), nullptr, this, nullptr);
  disconnect(this, nullptr, this, nullptr);
}

QModelIndex ListBox::selectedIndex() const {
  const QModelIndexList rows = selectionModel()->selectedIndexes();
  return rows.isEmpty() ? QModelIndex() : rows.first();
}

int ListBox::listIndex() const { return picked_.isValid() ? picked_.row() : -1; }

QString ListBox::text() const {
  const int row = listIndex();
  return row < 0 ? QString() : item(row)->text();
}

void ListBox::pick(const QModelIndex& row, bool click) {
  const bool changed = picked_ != row;
  picked_ = row;
  hadPick_ = picked_.isValid();
  // What follows a changed pick (results taken away) runs first, so it never
  // undoes what the row's handler then writes.
  const QPointer<ListBox> alive(this);
  if (changed) emit pickChanged();
  if (click && alive) emit Click();
}

// Enter on the marked row: it becomes the selection, and the pick.
void ListBox::pickCurrent() {
  const QModelIndex row = currentIndex();
  if (!selectionModel()->isSelected(row)) {
    browsing_ = true;
    selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
    browsing_ = false;
  }
  pick(row, true);
}

// The selection (and the row a screen reader hears) back on the picked row,
// or on none when nothing is picked; nothing runs.
void ListBox::backToPicked() {
  if (picked_ == selectedIndex()) return;
  browsing_ = true;
  if (picked_.isValid()) setCurrentIndex(picked_);
  else clearSelection();
  browsing_ = false;
}

// The rows refilled or the picked one removed: no row is picked any more.
void ListBox::notePickGone() {
  if (!hadPick_ || picked_.isValid()) return;
  hadPick_ = false;
  emit pickChanged();
}

void ListBox::mousePressEvent(QMouseEvent* e) {
  changedByPress_ = false;
  QListWidget::mousePressEvent(e);
  if (changedByPress_ || e->button() != Qt::LeftButton) return;
  const QModelIndex at = indexAt(e->position().toPoint());
  if (at.isValid() && selectionModel()->isSelected(at)) pick(at, true);
}

void ListBox::keyPressEvent(QKeyEvent* e) {
  const bool plain = !(e->modifiers() & ~Qt::KeypadModifier);
  const bool marked = currentIndex().isValid();
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!plain || !marked) break;
      pickCurrent();
      // On to the window, as a list view's Enter goes: a dialog's default
      // button follows the pick.
      e->ignore();
      return;
    case Qt::Key_Escape:
      backToPicked();
      e->ignore();  // the window closes as Escape closes it
      return;
    default:
      break;
  }
  // The arrows, Page Up/Down, Home/End and type-ahead (a space in it
  // included): the row marked and heard, nothing picked.
  browsing_ = true;
  QListWidget::keyPressEvent(e);
  browsing_ = false;
}

void ListBox::focusOutEvent(QFocusEvent* e) {
  // Another window or a drop-down taking the keys for a while leaves the
  // browsing where it was.
  if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) backToPicked();
  QListWidget::focusOutEvent(e);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
  // A click beside the rows, or with another button than the left one, chooses nothing.
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  if (event) {
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    const bool left = mouse && (event->type() == QEvent::MouseMove ? (mouse->buttons() & Qt::LeftButton)
                                                                    : mouse->button() == Qt::LeftButton);
    if (mouse && !left) return QItemSelectionModel::NoUpdate;
  }
  const auto flags = QListWidget::selectionCommand(index, event);
  // Ctrl+click or Ctrl+Space on the chosen row would clear the choice.
  if (flags & QItemSelectionModel::Deselect) return QItemSelectionModel::NoUpdate;
  return flags;
}

void doEvents() {
  const HandlerWait wait;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace kit
