#include "flange/results/resultlayout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <limits>
#include <optional>

#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "kit/ui/legiblecolours.h"

namespace flangeui {

void useWindowFont(QWidget* w) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSizeF(8);
  w->setFont(f);
}

void setForeColor(QLabel* l, int bgr) { kit::setLettersColour(l, bgr); }

QRect screenRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

void placeBeside(QWidget* w, const QWidget* anchor, const QList<QRect>& keepClear, const QList<QRect>& ratherClear) {
  const QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  const QRect a = anchor->frameGeometry();
  const QSize size = w->frameGeometry().size();
  constexpr int kGap = 4;
  // The window's frame at a top-left corner, pulled inside the room.
  const auto at = [&](int x, int y) {
    x = std::max(room.left(), std::min(x, room.right() + 1 - size.width()));
    y = std::max(room.top(), std::min(y, room.bottom() + 1 - size.height()));
    return QRect(QPoint(x, y), size);
  };
  const auto clear = [&](const QRect& r) {
    if (!room.contains(r)) return false;
    for (const QRect& k : keepClear)
      if (r.intersects(k)) return false;
    return true;
  };
  const auto area = [](const QRect& r) { return r.isEmpty() ? 0LL : 1LL * r.width() * r.height(); };
  // What a place hides: of the windows it had rather not cover, then of the anchor.
  const auto hides = [&](const QRect& r) {
    long long rather = 0;
    for (const QRect& k : ratherClear) rather += area(r.intersected(k));
    return 4 * rather + area(r.intersected(a));
  };
  std::optional<QRect> best;
  for (const QRect& r : {at(a.right() + 1 + kGap, a.top()), at(a.left() - kGap - size.width(), a.top()),
                         at(a.left(), a.bottom() + 1 + kGap), at(a.left(), a.top() - kGap - size.height())})
    if (!best && clear(r) && hides(r) == 0) best = r;
  if (!best) {
    // No room beside: of the places on a grid of the room that keep clear,
    // the one that hides least, then the nearest to the anchor's corner.
    long long least = std::numeric_limits<long long>::max(), nearest = 0;
    constexpr int kStep = 8;
    const auto consider = [&](int x, int y) {
      const QRect r(QPoint(x, y), size);
      if (!clear(r)) return;
      const long long hidden = hides(r);
      const long long d = 1LL * (x - a.left()) * (x - a.left()) + 1LL * (y - a.top()) * (y - a.top());
      if (hidden < least || (hidden == least && d < nearest)) {
        least = hidden;
        nearest = d;
        best = r;
      }
    };
    const int lastX = room.right() + 1 - size.width(), lastY = room.bottom() + 1 - size.height();
    for (int y = room.top(); y <= lastY; y += kStep)
      for (int x = room.left(); x <= lastX; x += kStep) consider(x, y);
    // The room's far edges too, which the grid's step may pass by.
    for (int y = room.top(); y <= lastY; y += kStep) consider(lastX, y);
    for (int x = room.left(); x <= lastX; x += kStep) consider(x, lastY);
    consider(lastX, lastY);
  }
  if (!best) best = at(a.right() + 1 + kGap, a.top());
  w->move(best->topLeft());
}

int foreColor(const QLabel* l) { return kit::lettersColour(l); }

QStringList applySheet(kit::Form* form, const kit::CaptionSheet::Labels& captions) {
  QStringList missing;
  for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
    QWidget* w = kit::control(form, it.key());
    if (!w) {
      missing << it.key();
      continue;
    }
    const kit::Caption& c = it.value();
    auto* l = qobject_cast<QLabel*>(w);
    if (c.hasText && l) {
      l->setText(c.text);
      if (l->property("autosize").toBool()) l->adjustSize();
    }
    if (c.color >= 0 && l) {
      setForeColor(l, c.color);
      kit::setFailing(l, c.failing);
    }
    if (c.top >= 0) w->move(w->x(), kit::twipsToPixelsY(c.top));
    if (c.height >= 0) w->resize(w->width(), kit::twipsToPixelsY(c.height));
    if (c.visible >= 0) w->setVisible(c.visible == 1);
  }
  return missing;
}

QString caption(const kit::Run& run, const QString& window, const char* label) {
  kit::Form* f = kit::Forms::ofRun(run, window);
  return f ? kit::control<QLabel>(f, label)->text() : QString();
}

}  // namespace flangeui
