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
  if (!cell || cell->property("kitShowsStart").toBool()) return;
  cell->setProperty("kitShowsStart", true);
  cell->installEventFilter(new StartOnFocusOut(cell));
  QObject::connect(cell, &QLineEdit::textChanged, cell, [cell] { showStart(cell); });
  showStart(cell);
}

void showTextStart(QWidget* root) {
  if (!root) return;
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
  return cell->width() - 2 * frame - 4 - m.left() - m.right();
}

class FittedNumberPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    auto* cell = qobject_cast<QLineEdit*>(o);
    if (!cell || cell->hasFocus()) return false;
    const QString shown = shownCellText(cell);
    if (shown == cell->text()) return false;
    int frame = 0;
    textRoom(cell, &frame);
    QPainter p(cell);
    QStyleOptionFrame opt;
    opt.initFrom(cell);
    opt.rect = cell->rect();
    opt.lineWidth = frame;
    opt.midLineWidth = 0;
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
  for (int d = decimals - 1; d >= keep; --d) {
    const QString s = QString::number(v, 'f', d);
    if (fm.horizontalAdvance(s) <= room) return s;
  }
  // Else fewer significant digits with an exponent.
  for (int digits = 6; digits >= 1; --digits) {
    const QString s = QString::number(v, 'g', digits);
    if (fm.horizontalAdvance(s) <= room) return s;
  }
  return QString::number(v, 'g', 1);
}

void showFittedNumbers(QWidget* root) {
  if (!root) return;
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

#include <QLabel>
#include <QLayout>

namespace kit {

namespace {

bool inLayout(const QWidget* w) {
  const QWidget* p = w->parentWidget();
  return p && p->layout() && p->layout()->indexOf(const_cast<QWidget*>(w)) >= 0;
}

bool fits(const QLabel* l) {
  const QRect r = l->contentsRect();
  if (l->wordWrap()) return l->heightForWidth(l->width()) <= l->height();
  return l->fontMetrics().horizontalAdvance(l->text()) <= r.width();
}

// The smallest type a caption is set in: below it the caption is widened.
constexpr double kMinCaptionPt = 7.0;

// Widens a one-line label to its text, keeping its alignment's side in place
// and, where the parent has room, inside the parent.
void widenToText(QLabel* l) {
  const QMargins m = l->contentsMargins();
  const int need = l->fontMetrics().horizontalAdvance(l->text()) + m.left() + m.right() + 2 * l->margin() + 2;
  const int grow = need - l->width();
  if (grow <= 0) return;
  QRect g = l->geometry();
  const Qt::Alignment a = l->alignment();
  if (a & Qt::AlignRight) g.setLeft(g.left() - grow);
  else if (a & Qt::AlignHCenter) g.adjust(-grow / 2, 0, grow - grow / 2, 0);
  else g.setRight(g.right() + grow);
  if (const QWidget* p = l->parentWidget()) {
    const QRect room = p->contentsRect();
    if (g.right() > room.right()) g.translate(std::max(room.right() - g.right(), room.left() - g.left()), 0);
    if (g.left() < room.left() && g.width() <= room.width()) g.translate(room.left() - g.left(), 0);
  }
  l->setGeometry(g);
}

void fitCaption(QLabel* l) {
  if (l->property("kitFittedText").toString() == l->text()) return;
  l->setProperty("kitFittedText", l->text());
  QFont f = l->font();
  bool ok = false;
  const double size = l->property("kitCaptionPt").toDouble(&ok);
  if (ok && f.pointSizeF() != size) {
    f.setPointSizeF(size);
    l->setFont(f);
  }
  // A caption widened for an earlier text starts again from its own place.
  const QRect placed = l->property("kitCaptionRect").toRect();
  if (placed.isValid() && l->geometry() != placed) l->setGeometry(placed);
  if (l->text().isEmpty() || l->textFormat() == Qt::RichText || inLayout(l) || fits(l)) return;
  if (!ok) l->setProperty("kitCaptionPt", f.pointSizeF());
  if (!placed.isValid()) l->setProperty("kitCaptionRect", l->geometry());
  const auto tryWrap = [l] {
    if (l->wordWrap() || !l->text().contains(QLatin1Char(' ')) ||
        l->contentsRect().height() < 2 * l->fontMetrics().lineSpacing())
      return false;
    l->setWordWrap(true);
    if (fits(l)) return true;
    l->setWordWrap(false);
    return false;
  };
  if (tryWrap()) return;
  // Smaller type, never below 7 points, on one line or wrapped.
  for (double pt = f.pointSizeF() - 0.5; pt >= kMinCaptionPt && !fits(l); pt -= 0.5) {
    f.setPointSizeF(pt);
    l->setFont(f);
    if (tryWrap()) return;
  }
  if (fits(l)) return;
  // Still too long at 7 points: a wrapped caption grows downwards, a one-line
  // caption sideways.
  if (l->wordWrap()) {
    l->resize(l->width(), l->heightForWidth(l->width()));
    return;
  }
  widenToText(l);
}

// Captions filled in later (units, results) are fitted when next drawn.
class FitOnPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint)
      if (auto* l = qobject_cast<QLabel*>(o)) fitCaption(l);
    return false;
  }
};

}  // namespace

void fitCaptions(QWidget* root) {
  if (!root) return;
  auto* filter = new FitOnPaint(root);
  for (QLabel* l : root->findChildren<QLabel*>()) {
    fitCaption(l);
    l->installEventFilter(filter);
  }
}

}  // namespace kit
