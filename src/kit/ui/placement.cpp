#include "kit/ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kit {

namespace {
// The corner that keeps a frame of `size` inside `screen`, nearest to `p`;
// the top-left corner wins where the frame is larger than the screen.
QPoint inside(QPoint p, const QSize& size, const QRect& screen) {
  p.setX(std::max(screen.left(), std::min(p.x(), screen.right() + 1 - size.width())));
  p.setY(std::max(screen.top(), std::min(p.y(), screen.bottom() + 1 - size.height())));
  return p;
}
}  // namespace

QPoint resultsPlace(const QRect& input, const QSize& size, const QRect& screen) {
  if (size.height() <= screen.height()) {
    const int top = inside(input.topLeft(), size, screen).y();
    for (const QPoint& p : {QPoint(input.right() + 1, top), QPoint(input.left() - size.width(), top)})
      if (screen.contains(QRect(p, size))) return p;
  }
  // Over the input window, a title bar and a half down and right of its
  // corner, so its title and edge still show whose results these are.
  constexpr int kCascade = 32;
  return inside(input.topLeft() + QPoint(kCascade, kCascade), size, screen);
}

void placeResults(QWidget* results, const QWidget* input) {
  if (!results || !input) return;
  const QScreen* screen = input->screen() ? input->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect owner = input->frameGeometry();
  const QSize frame = results->isVisible() ? results->frameGeometry().size()
                                           : results->size() + (owner.size() - input->size());
  results->move(resultsPlace(owner, frame, screen->availableGeometry()));
}

}  // namespace kit
