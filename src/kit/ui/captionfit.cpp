// Captions fitted to their place (kit::fitCaptions, declared in celltext.h).
#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <vector>

#include "kit/ui/celltext.h"
#include "kit/ui/covered.h"

namespace kit {

namespace {

// The smallest type a caption is set in.
constexpr double kMinCaptionPt = 7.0;
// Pixels kept between a caption's text and whatever is drawn beside it.
constexpr int kClear = 3;

// Marks of a fitted label: its font size, place and word wrap as the window
// gave them, and the text and place it was last fitted to.
constexpr const char* kDesignPt = "kitCaptionPt";
constexpr const char* kDesignRect = "kitCaptionRect";
constexpr const char* kDesignWrap = "kitCaptionWrap";
constexpr const char* kFittedText = "kitFittedText";
constexpr const char* kFittedRect = "kitFittedRect";

bool inLayout(const QWidget* w) {
  const QWidget* p = w->parentWidget();
  return p && p->layout() && p->layout()->indexOf(const_cast<QWidget*>(w)) >= 0;
}

bool fits(const QLabel* l) {
  const QRect r = l->contentsRect();
  if (l->wordWrap()) return l->heightForWidth(l->width()) <= l->height();
  return l->fontMetrics().horizontalAdvance(l->text()) <= r.width();
}

// Where a label of `size` draws its text (QLabel's own rule): inside its
// frame, contents margins and margin, less the indent on its aligned sides
// (half an 'x' on a framed label with no indent of its own).
QRect textRoom(const QLabel* l, const QSize& size) {
  const QRect c = l->contentsRect();
  const int m = l->margin();
  QRect room(QPoint(0, 0), size);
  room.adjust(c.left() + m, c.top() + m, -(l->width() - 1 - c.right() + m), -(l->height() - 1 - c.bottom() + m));
  int indent = l->indent();
  if (indent < 0 && l->frameWidth() > 0) indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
  if (indent > 0) {
    const Qt::Alignment a = l->alignment();
    if (a & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (a & Qt::AlignRight) room.setRight(room.right() - indent);
    if (a & Qt::AlignTop) room.setTop(room.top() + indent);
    if (a & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
  }
  return room;
}

int textFlags(const QLabel* l, bool wrap) {
  int flags = int(l->alignment());
  if (wrap) flags |= Qt::TextWordWrap;
  if (l->buddy()) flags |= Qt::TextShowMnemonic;
  return flags;
}

// The text of a label as drawn, were it at `g` (its parent's coordinates).
QRect textAt(const QLabel* l, const QRect& g, bool wrap) {
  return l->fontMetrics().boundingRect(textRoom(l, g.size()), textFlags(l, wrap), l->text()).translated(g.topLeft());
}

// What a control draws in its parent's coordinates: a label its text (or
// its box where it draws one), an option or check box its mark and caption,
// a plain container what is drawn in it; anything else its rectangle.
void drawnBy(const QWidget* w, const QPoint& offset, std::vector<QRect>& out) {
  const QRect g = w->geometry().translated(offset);
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (!l->pixmap().isNull() || l->frameShape() != QFrame::NoFrame || paintsWhole(l)) out.push_back(g);
    else if (!l->text().isEmpty()) out.push_back(textAt(l, g, l->wordWrap()) & g);
    return;
  }
  if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !qobject_cast<const QPushButton*>(w)) {
    out.emplace_back(g.topLeft(), QSize(std::min(g.width(), b->sizeHint().width()), g.height()));
    return;
  }
  const auto* f = qobject_cast<const QFrame*>(w);
  if (f && !qobject_cast<const QGroupBox*>(w) && f->frameShape() == QFrame::NoFrame && !paintsWhole(f)) {
    for (const QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!c->isWindow() && c->isVisibleTo(w)) drawnBy(c, g.topLeft(), out);
    return;
  }
  out.push_back(g);
}

// The room a label may take in its parent: where it may draw (inside its
// parent's contents, or inside a control it was placed over: a frame it is
// drawn over, a picture it marks) and what is drawn there already.
struct Room {
  QRect bound;
  std::vector<QRect> taken;

  // Whether text drawn at `text` is inside the bound and clear of what is
  // drawn, as is the way to it from the edge its label is aligned to,
  // `anchor` (a caption never jumps over another to free space beyond it).
  bool holds(const QRect& text, int anchor) const {
    if (!bound.contains(text)) return false;
    const QRect way = text.united(QRect(anchor, text.top(), 1, text.height()));
    const QRect clear = way.adjusted(-kClear, -kClear, kClear, kClear);
    return std::none_of(taken.begin(), taken.end(), [&](const QRect& r) { return r.intersects(clear); });
  }
};

Room roomAround(const QLabel* l, const QRect& placed) {
  const QWidget* p = l->parentWidget();
  Room room{p->contentsRect(), {}};
  for (const QObject* o : p->children()) {
    if (o == l || !o->isWidgetType()) continue;
    const auto* w = static_cast<const QWidget*>(o);
    if (w->isWindow() || !w->isVisibleTo(p)) continue;
    const QRect g = w->geometry();
    if (g.contains(placed)) {
      // Placed over it: kept inside it, clear of what it holds.
      room.bound &= w->contentsRect().translated(g.topLeft());
      for (const QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && c->isVisibleTo(w)) drawnBy(c, g.topLeft(), room.taken);
      continue;
    }
    drawnBy(w, QPoint(), room.taken);
  }
  return room;
}

// The edge a label is aligned to (its middle, centred).
int anchorOf(Qt::Alignment a, const QRect& placed) {
  return a & Qt::AlignRight ? placed.right() : a & Qt::AlignHCenter ? placed.center().x() : placed.left();
}

// Distances to move a label's aligned edge, nearest first, within `span`
// pixels: away from its alignment where it has one side, both ways in turn
// where it is centred.
std::vector<int> shifts(Qt::Alignment a, int span) {
  std::vector<int> out{0};
  for (int d = 1; d <= span; ++d) {
    if (a & Qt::AlignRight) out.push_back(d);
    else if (a & Qt::AlignHCenter) out.insert(out.end(), {-d, d});
    else out.push_back(-d);
  }
  return out;
}

// The label on one line, widened to its text and moved as little as the
// room needs, where the room holds it.
bool widenInto(QLabel* l, const QRect& placed, const Room& room) {
  if (l->text().contains(QLatin1Char('\n'))) return false;
  QRect g = placed;
  const int need =
      l->fontMetrics().horizontalAdvance(l->text()) + placed.width() - textRoom(l, placed.size()).width() + 1;
  if (need <= placed.width()) return false;
  const Qt::Alignment a = l->alignment();
  if (a & Qt::AlignRight) g.setLeft(placed.right() + 1 - need);
  else if (a & Qt::AlignHCenter) g.setLeft(placed.left() - (need - placed.width()) / 2);
  g.setWidth(need);
  const QRect text = textAt(l, g, false);
  for (const int d : shifts(a, room.bound.width()))
    if (room.holds(text.translated(d, 0), anchorOf(a, placed))) {
      l->setWordWrap(false);
      l->setGeometry(g.translated(d, 0));
      return true;
    }
  return false;
}

// The label wrapped over as many lines as its text needs at its own width,
// or wider, grown down, up or both ways from its place, where the room
// holds it.
bool wrapInto(QLabel* l, const QRect& placed, const Room& room) {
  if (!l->text().contains(QLatin1Char(' '))) return false;
  const int frame = placed.height() - textRoom(l, placed.size()).height();
  const Qt::Alignment a = l->alignment();
  for (int width = placed.width(); width <= room.bound.width(); width += std::max(1, placed.width() / 8)) {
    const QRect column = textRoom(l, QSize(width, 10000));
    const QRect lines =
        l->fontMetrics().boundingRect(column, textFlags(l, true) & ~int(Qt::AlignVertical_Mask), l->text());
    if (lines.width() > column.width()) continue;  // a word longer than the width
    const int height = std::max(placed.height(), lines.height() + frame + 1);
    QRect g(placed.topLeft(), QSize(width, height));
    if (a & Qt::AlignRight) g.moveRight(placed.right());
    else if (a & Qt::AlignHCenter) g.moveLeft(placed.left() - (width - placed.width()) / 2);
    for (const int up : {0, height - placed.height(), (height - placed.height()) / 2}) {
      const QRect at = g.translated(0, -up);
      if (room.holds(textAt(l, at, true), anchorOf(a, placed))) {
        l->setWordWrap(true);
        l->setGeometry(at);
        return true;
      }
    }
  }
  return false;
}

// Widens a one-line label to its text, keeping its alignment's side in place
// and, where the parent has room, inside the parent, whatever lies there.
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

void setPointSize(QLabel* l, double pt) {
  QFont f = l->font();
  if (f.pointSizeF() == pt) return;
  f.setPointSizeF(pt);
  l->setFont(f);
}

void fitCaption(QLabel* l) {
  if (l->property(kFittedText).toString() == l->text()) return;
  l->setProperty(kFittedText, l->text());
  // A caption fitted before starts again from its own size and place; one
  // the window has moved or sized since starts from where the window put it.
  bool sized = false;
  const double designPt = l->property(kDesignPt).toDouble(&sized);
  QRect placed = l->property(kDesignRect).toRect();
  if (placed.isValid() && l->geometry() != l->property(kFittedRect).toRect()) {
    placed = l->geometry();
    l->setProperty(kDesignRect, placed);
  }
  if (sized) setPointSize(l, designPt);
  if (placed.isValid()) {
    l->setWordWrap(l->property(kDesignWrap).toBool());
    l->setGeometry(placed);
  }
  const auto done = [l] { l->setProperty(kFittedRect, l->geometry()); };
  if (l->text().isEmpty() || l->textFormat() == Qt::RichText || inLayout(l) || fits(l)) return done();
  if (!placed.isValid()) {
    placed = l->geometry();
    l->setProperty(kDesignRect, placed);
    l->setProperty(kDesignWrap, l->wordWrap());
  }
  const double fullPt = l->font().pointSizeF();
  if (!sized) l->setProperty(kDesignPt, fullPt);
  const bool designWrap = l->wordWrap();
  const auto wrapInOwnBox = [l, designWrap] {
    if (designWrap || !l->text().contains(QLatin1Char(' ')) ||
        l->contentsRect().height() < 2 * l->fontMetrics().lineSpacing())
      return false;
    l->setWordWrap(true);
    if (fits(l)) return true;
    l->setWordWrap(false);
    return false;
  };
  const Room room = roomAround(l, placed);
  // A caption laid out to wrap takes more lines; any other first stays on
  // one line, in its own box or beside it, half a point smaller each time,
  // then takes more lines.
  double smallest = fullPt;
  const auto eachSize = [&](const std::function<bool()>& tryAt) {
    for (double pt = fullPt; pt >= kMinCaptionPt; pt -= 0.5) {
      setPointSize(l, pt);
      smallest = std::min(smallest, pt);
      if (fits(l) || tryAt()) return true;
    }
    return false;
  };
  const auto moreLines = [&] { return wrapInto(l, placed, room); };
  if (designWrap ? eachSize(moreLines)
                 : eachSize([&] { return wrapInOwnBox() || widenInto(l, placed, room); }) || eachSize(moreLines))
    return done();
  // No room for it: a wrapped caption grows downwards, a one-line caption
  // sideways, over what lies there.
  setPointSize(l, smallest);
  if (l->wordWrap()) l->resize(l->width(), l->heightForWidth(l->width()));
  else widenToText(l);
  done();
}

// Captions filled in later (units, results) are fitted when next drawn.
class FitOnPaint : public QObject {
 public:
  explicit FitOnPaint(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(kFitter)); }
  static constexpr const char* kFitter = "kitFitOnPaint";
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint)
      if (auto* l = qobject_cast<QLabel*>(o)) fitCaption(l);
    return false;
  }
};

}  // namespace

void fitWhenDrawn(QLabel* label) {
  if (!label || label->findChild<QObject*>(QLatin1String(FitOnPaint::kFitter), Qt::FindDirectChildrenOnly)) return;
  label->installEventFilter(new FitOnPaint(label));
}

void fitCaptions(QWidget* root) {
  if (!root) return;
  for (QLabel* l : root->findChildren<QLabel*>()) {
    fitCaption(l);
    fitWhenDrawn(l);
  }
}

}  // namespace kit
