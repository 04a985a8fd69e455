// The application's style finds again the pictures it drew of a look it met
// before (kit/ui/stablepalettes.h): a button's face coloured and taken off
// again keeps nothing, however often.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "kit/ui/stablepalettes.h"
#include "memoryprobe.h"

namespace {

QPalette withButton(const QColor& c) {
  QPalette p;
  p.setColor(QPalette::Button, c);
  return p;
}

TEST(StablePalette, OneIdentityPerColours) {
  QPalette unmasked = withButton(Qt::cyan);
  unmasked.setResolveMask(0);
  const struct {
    const char* what;
    QPalette a, b;
    bool same;
  } cases[] = {
      {"the same colours made twice", withButton(Qt::cyan), withButton(Qt::cyan), true},
      {"a face of another colour", withButton(Qt::cyan), withButton(Qt::white), false},
      {"the same colours, another set of roles given", withButton(Qt::cyan), unmasked, false},
      {"the application's colours and a face", QPalette(), withButton(Qt::cyan), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.a.cacheKey(), c.b.cacheKey());
    const QPalette a = kit::stablePalette(c.a), b = kit::stablePalette(c.b);
    EXPECT_EQ(a.cacheKey() == b.cacheKey(), c.same);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
  }
}

// A control is drawn in its own state's colours: a disabled option drawn
// with the palette an enabled one of the same colours met first is still
// greyed (it was drawn enabled), an inactive window's in its inactive ones.
TEST(StablePalette, KeepsTheGroupEachControlIsDrawnIn) {
  const QColor face(12, 34, 56);
  const qint64 key = kit::stablePalette(withButton(face)).cacheKey();
  for (QPalette::ColorGroup g : {QPalette::Disabled, QPalette::Inactive, QPalette::Active}) {
    QPalette p = withButton(face);
    p.setCurrentColorGroup(g);
    const QPalette drawn = kit::stablePalette(p);
    EXPECT_EQ(drawn.currentColorGroup(), g);
    EXPECT_EQ(drawn.cacheKey(), key) << "one identity whatever the group";
  }
}

// As the pressure components window shows the chosen component: the face
// cyan, then the button as it was at Clear, each drawn.
TEST(StablePalette, FaceColouredAndTakenOffKeepsNothing) {
  QWidget window;
  auto* button = new QPushButton(QStringLiteral("Line Blind"), &window);
  (new QVBoxLayout(&window))->addWidget(button);
  window.show();
  const testkit::Kept kept = testkit::keptOver(10, 300, [&] {
    QPalette face = button->palette();
    face.setColor(QPalette::Button, Qt::cyan);
    button->setPalette(face);
    button->setAutoFillBackground(true);
    window.grab();
    button->setPalette(QPalette());
    button->setAutoFillBackground(false);
    window.grab();
  });
  // Each new palette's pictures were about 8 kB a cycle.
  EXPECT_LT(kept.bytes, 300 * 512L) << kept.bytes << " bytes more after 300 cycles";
}

}  // namespace
