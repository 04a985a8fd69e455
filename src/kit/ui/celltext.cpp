/*
 * Keeps numbers in narrow line edits readable in two independent ways, each installed once per
 * cell and marked by a dynamic property. One moves the caret to the start of the text when code
 * changes it or the cell loses focus, and keeps the tooltip equal to the text. The other takes
 * over the painting of an unfocused cell whose number is too wide and draws the shorter form from
 * shownCellText. That form is worked out afresh at each paint and never stored, so text() still
 * gives the full value.
 */
#include "kit/ui/celltext.h"

#include <QEvent>
#include <algorithm>
#include <cmath>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kit {

namespace {

class StartOnFocusOut : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusOut)
      if (auto* cell = qobject_cast<QLineEdit*>(o)) cell->setCursorPosition(0);
    return false;
  }
};

void showStart(QLineEdit* cell) {
  cell->setToolTip(cell->text());
  // setText clears the modified flag; typing sets it, so the caret of a user edit stays put.
  if (!cell->isModified() && !cell->hasFocus()) cell->setCursorPosition(0);
}

}  // namespace

void showTextStart(QLineEdit* cell) {
  // The property keeps a second call from adding another filter and another connection to the same
  // cell.
  if (!cell || cell->property("kitShowsStart").toBool()) return;
  cell->setProperty("kitShowsStart", true);
  cell->installEventFilter(new StartOnFocusOut(cell));
  QObject::connect(cell, &QLineEdit::textChanged, cell, [cell] { showStart(cell); });
  showStart(cell);
}

void showTextStart(QWidget* root) {
  if (!root) return;
  // findChildren leaves out root itself, so a root that is a line edit is handled here.
  if (auto* cell = qobject_cast<QLineEdit*>(root)) showTextStart(cell);
  for (QLineEdit* cell : root->findChildren<QLineEdit*>()) showTextStart(cell);
}

namespace {

// Room for text inside a line edit: its contents less the frame and the
// edit's own 2-pixel side margins.
int textRoom(const QLineEdit* cell, int* frameWidth = nullptr) {
  QStyleOptionFrame opt;
  opt.initFrom(cell);
  const int frame = cell->hasFrame() ? cell->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, cell) : 0;
  if (frameWidth) *frameWidth = frame;
  const QMargins m = cell->textMargins();
  // With a width of 60, a frame of 1 and no text margins, 60 - 2 - 4 leaves 54 pixels.
  return cell->width() - 2 * frame - 4 - m.left() - m.right();
}

class FittedNumberPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    auto* cell = qobject_cast<QLineEdit*>(o);
    // A focused cell paints itself, so the user edits the whole text with its caret and selection.
    if (!cell || cell->hasFocus()) return false;
    const QString shown = shownCellText(cell);
    // Equal strings mean the text fits or is no number, and the line edit's own painting will do.
    if (shown == cell->text()) return false;
    int frame = 0;
    textRoom(cell, &frame);
    QPainter p(cell);
    QStyleOptionFrame opt;
    opt.initFrom(cell);
    opt.rect = cell->rect();
    opt.lineWidth = frame;
    opt.midLineWidth = 0;
    // initFrom sets neither the sunken nor the read-only state, so both are added for the style to
    // draw the usual panel.
    opt.state |= QStyle::State_Sunken;
    if (cell->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
    cell->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, cell);
    const QMargins m = cell->textMargins();
    const QRect text = cell->rect().adjusted(frame + 2 + m.left(), frame + m.top(), -(frame + 2 + m.right()),
                                             -(frame + m.bottom()));
    p.setFont(cell->font());
    p.setPen(cell->palette().color(cell->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const Qt::Alignment h = cell->alignment() & Qt::AlignHorizontal_Mask;
    p.drawText(text, int(h ? h : Qt::AlignLeft) | Qt::AlignVCenter, shown);
    // Stops the line edit's own paint event, which would draw the full text over the shortened
    // one.
    return true;
  }
};

}  // namespace

QString shownCellText(const QLineEdit* cell) {
  const QString t = cell->text();
  const QFontMetrics fm(cell->font());
  const int room = textRoom(cell);
  if (fm.horizontalAdvance(t) <= room) return t;
  bool ok = false;
  const double v = t.trimmed().toDouble(&ok);
  if (!ok) return t;
  const qsizetype point = t.indexOf(QLatin1Char('.'));
  const int decimals = point < 0 ? 0 : int(t.size() - point - 1);
  // Fixed decimals while they keep three significant digits of a small number.
  const int keep = v == 0 || std::abs(v) >= 1 ? 0 : int(std::floor(-std::log10(std::abs(v)))) + 2;
  // Starts one decimal below the text's own: 123.456 is tried as 123.46, 123.5, then 123. A whole
  // number has no decimals to drop and goes straight to the exponent forms, 1234567 becoming
  // 1.23457e+06 first.
  for (int d = decimals - 1; d >= keep; --d) {
    const QString s = QString::number(v, 'f', d);
    if (fm.horizontalAdvance(s) <= room) return s;
  }
  // Else fewer significant digits with an exponent.
  for (int digits = 6; digits >= 1; --digits) {
    const QString s = QString::number(v, 'g', digits);
    if (fm.horizontalAdvance(s) <= room) return s;
  }
  // Nothing fits, so the shortest form is returned even though it is wider than the room.
  return QString::number(v, 'g', 1);
}

void showFittedNumbers(QWidget* root) {
  if (!root) return;
  // One filter serves all cells found by this call and is owned by root; cells marked earlier keep
  // the filter they have.
  auto* filter = new FittedNumberPaint(root);
  QList<QLineEdit*> cells = root->findChildren<QLineEdit*>();
  if (auto* cell = qobject_cast<QLineEdit*>(root)) cells << cell;
  for (QLineEdit* cell : cells) {
    if (cell->property("kitFitsNumbers").toBool()) continue;
    cell->setProperty("kitFitsNumbers", true);
    cell->installEventFilter(filter);
  }
}

}  // namespace kit
