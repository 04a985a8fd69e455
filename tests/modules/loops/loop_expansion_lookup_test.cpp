// "Get Expansion" answers only for the temperatures the loop holds: the
// lookup left open while the operating temperature is retyped hands nothing
// back, and asked again it brings the strain of the new temperatures, which
// the loop calculates exactly as the same strain typed in.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/formmain.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/loops/loopin3.h"
#include "modules/loops/pipeloop.h"
#include "quickcalc/qcalcexp.h"
#include "testkit.h"

namespace {

// The six-elbow loop of the report: 219.1 x 8.18 mm, E 203,000 MPa, Sc = Sh
// 110 MPa (SA 165), R 304.8 mm, a 50, b 2.4, c 9.1, d 4.7, e 6 m, from 20 C.
const std::pair<const char*, const char*> kLoop[] = {
    {"india", "219.1"}, {"inwall", "8.18"}, {"inemod", "203000"}, {"scin", "110"},   {"SHin", "110"},
    {"inrad", "304.8"}, {"indima", "50"},   {"indimb", "2.4"},    {"indimc", "9.1"}, {"indimd", "4.7"},
    {"indime", "6"},    {"basetemp", "20"}, {"Optemp", "100"}};

QStringList shownResults() {
  QStringList t;
  for (QLabel* l : kit::Forms::find<Loopin3>()->findChildren<QLabel*>()) t << l->objectName() + "=" + l->text();
  return t;
}

QStringList messageTexts() {
  QStringList t;
  for (const auto& m : testkit::messages()) t << m.text;
  return t;
}

TEST(LoopExpansionLookup, AnAnswerForTheOldOperatingTemperatureIsRefusedAndAskedAgainItCalculates) {
  app::mainMenu()->setUnits(QStringLiteral("si"));
  auto* w = kit::form<Pipeloop>();
  w->show();
  for (const auto& [box, text] : kLoop) testkit::type(kit::control<QLineEdit>(w, box), QString::fromLatin1(text));
  testkit::click(w->Command9);
  auto* lookup = kit::Forms::find<qcalcexp>();
  ASSERT_TRUE(lookup && lookup->isVisible());
  EXPECT_EQ(lookup->destemp->text(), "100");

  // Oper. Temp retyped with the lookup open: its answer for 20 -> 100 C
  // (tests/quickcalc/hand/expansion.py: 9.2467e-4) never reaches the loop.
  testkit::type(w->Optemp, QStringLiteral("400"));
  testkit::resetMessages();
  testkit::clickRow(lookup->matlist, 0);
  testkit::click(lookup->Execute);
  EXPECT_EQ(lookup->linexp->text(), "9.2467e-4");
  EXPECT_EQ(messageTexts(),
            QStringList{"Nothing was handed back: this expansion is worked from 20 to 100 deg. C, but the Pipe Loop "
                        "window now holds 20 to 400 deg. C. Press its Get Expansion button to ask again."});
  EXPECT_EQ(w->expansion->text(), " ");
  EXPECT_EQ(w->Material->text(), "");

  // Asked again: 20 -> 400 C, carbon steel, 5.163e-3 (hand/expansion.py).
  testkit::resetMessages();
  testkit::click(w->Command9);
  EXPECT_EQ(lookup->destemp->text(), "400");
  testkit::clickRow(lookup->matlist, 0);
  testkit::click(lookup->Execute);
  EXPECT_EQ(messageTexts(), QStringList{});
  EXPECT_EQ(w->Material->text(), "Carbon Steel");
  EXPECT_EQ(w->expansion->text(), "5.163e-3");
  EXPECT_FALSE(lookup->isVisible());
  testkit::click(w->Command4);
  const QStringList fetched = shownResults();
  EXPECT_TRUE(fetched.join(QLatin1Char('\n')).contains(QStringLiteral("186.177")))
      << fetched.join(QLatin1Char('\n')).toStdString();

  // The same strain typed by hand gives the same results, caption for caption.
  testkit::type(w->expansion, QStringLiteral("0.005163"));
  testkit::click(w->Command4);
  EXPECT_EQ(shownResults(), fetched);
}

}  // namespace
