#pragma once
// Whether a control shows and says that it is unavailable: a disabled
// control is drawn greyed (its caption's ink paler than the same control
// enabled) and a screen reader hears it as unavailable.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QWidget>
#include <algorithm>

namespace testkit {

// The darkest pixel of the control as drawn now (r + g + b): its caption's
// ink on the light face of the window.
inline int darkestInk(QWidget* w) {
  const QImage img = w->grab().toImage();
  int least = 3 * 255;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y);
      least = std::min(least, qRed(p) + qGreen(p) + qBlue(p));
    }
  return least;
}

// `w` disabled, drawn paler than `enabledInk` (darkestInk of it enabled) and
// heard unavailable; or enabled, drawn with that ink and heard available.
inline void expectDrawnAndHeard(QWidget* w, bool available, int enabledInk) {
  SCOPED_TRACE(w->objectName().toStdString());
  EXPECT_EQ(w->isEnabled(), available);
  const int ink = darkestInk(w);
  if (available) EXPECT_EQ(ink, enabledInk);
  else EXPECT_GT(ink, enabledInk + 60) << "drawn as if it could be used";
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(bool(a->state().disabled), !available);
}

}  // namespace testkit
