// The "Jacket" and "Core" buttons through the real thermal expansion lookup:
// the engineer's temperatures go over, he clicks a material and Execute, the
// mean coefficient comes back into the rate of the pipe he asked for, and the
// jacketed pipe calculation runs on it exactly as on the same rate typed in.
#include "jacket_fixture.h"

#include <QTest>

#include "quickcalc/qcalcexp.h"

namespace {

using namespace jacketedtest;

class JacketExpansion : public JacketWindow {
 protected:
  // What the engineer does in the lookup the button opened: a material, Execute.
  qcalcexp* fetch(QPushButton* button, int materialRow) {
    click(button);
    auto* lookup = kit::Forms::find<qcalcexp>();
    if (!lookup || !lookup->isVisible()) return nullptr;
    testkit::clickRow(lookup->matlist, materialRow);
    click(lookup->Execute);
    return lookup;
  }
  std::string results() const {
    QStringList t;
    for (QLabel* l : out->findChildren<QLabel*>()) t << l->objectName() + "=" + l->text();
    return t.join(QLatin1Char('\n')).toStdString();
  }
};

TEST_F(JacketExpansion, EachButtonFillsItsOwnPipesRate) {
  // Carbon steel (first group), B31.3 Table C-1 from 70 F: to -100 F,
  // 1.15 in./100 ft over 170 F = 5.63725e-6 per F (a cooled jacket gets it
  // positive); to 500 F, 3.62 in./100 ft over 430 F = 7.0155e-6 per F.
  open("eng");
  enter(field("ambtempin"), "70");
  enter(field("tempjin"), "-100");
  enter(field("tempcin"), "500");

  qcalcexp* lookup = fetch(w->Command8, 0);
  ASSERT_NE(lookup, nullptr);
  EXPECT_TRUE(lookup->Opteng->value());
  EXPECT_EQ(lookup->basetemp->text(), "70");
  EXPECT_EQ(lookup->destemp->text(), "-100");
  EXPECT_EQ(w->exratejin->text(), " 5.63725e-6");
  EXPECT_EQ(w->Label30->text(), "done");
  EXPECT_TRUE(w->Frame5->isHidden());
  EXPECT_FALSE(lookup->isVisible());

  fetch(w->Command9, 0);
  EXPECT_EQ(lookup->destemp->text(), "500");
  EXPECT_EQ(w->exratecin->text(), " 7.0155e-6");
  EXPECT_EQ(w->exratejin->text(), " 5.63725e-6");
  EXPECT_EQ(messageTexts(), QStringList{});
}

TEST_F(JacketExpansion, FetchedRatesCalculateAsTheSameRatesTyped) {
  // Carbon steel 20 -> 400 C: Table C-1 gives 6.1816 + 0.014 = 6.1956
  // in./100 ft, the strain 5.163e-3 over 380 C: 1.35868e-5 per C.
  open("si");
  typeCase(jackethand::cases().front());
  click(w->Command15);
  const std::string typedCase = results();
  enter(field("ambtempin"), "20");
  enter(field("tempcin"), "400");
  qcalcexp* lookup = fetch(w->Command9, 0);
  ASSERT_NE(lookup, nullptr);
  EXPECT_TRUE(lookup->Optsi->value());
  EXPECT_EQ(w->exratecin->text(), " 1.35868e-5");

  // The jacket of another material at its own temperature.
  fetch(w->Command8, 3);
  const QString jacketRate = w->exratejin->text();
  EXPECT_NE(jacketRate.trimmed().toStdString(), "");
  EXPECT_NE(jacketRate, w->exratecin->text());
  click(w->Command15);
  EXPECT_EQ(messageTexts(), QStringList{});
  const std::string fetched = results();
  EXPECT_NE(fetched, typedCase);  // the fetched rates reached the calculation

  // The same rates typed by hand give the same results, caption for caption.
  enter(field("exratejin"), jacketRate.trimmed());
  enter(field("exratecin"), "1.35868e-5");
  click(w->Command15);
  EXPECT_EQ(messageTexts(), QStringList{});
  EXPECT_EQ(results(), fetched);
}

TEST_F(JacketExpansion, ClosingTheLookupWithoutExecuteLeavesTheRateAlone) {
  open("eng");
  enter(field("exratejin"), "6e-6");
  click(w->Command8);
  auto* lookup = kit::Forms::find<qcalcexp>();
  ASSERT_NE(lookup, nullptr);
  EXPECT_TRUE(w->Frame5->isVisible());
  EXPECT_EQ(w->Label101->text(), "Jacket");
  lookup->close();
  EXPECT_TRUE(w->Frame5->isHidden());
  EXPECT_EQ(w->exratejin->text(), "6e-6");
  EXPECT_TRUE(w->isVisible());
}

// The rate answers only for the temperatures the window holds
// (tests/quickcalc/hand/expansion.py, carbon steel from 20 C: to 180 C
// 1.21188e-5, to 400 C 1.35868e-5 per C). A lookup left open while the
// jacket's temperature is retyped, or while the window's units are switched,
// hands nothing back; a new ambient voids both rates.
TEST_F(JacketExpansion, ARateForOtherTemperaturesOrUnitsIsNeverWritten) {
  open("si");
  enter(field("ambtempin"), "20");
  enter(field("tempjin"), "180");
  enter(field("tempcin"), "60");
  click(w->Command8);
  auto* lookup = kit::Forms::find<qcalcexp>();
  ASSERT_TRUE(lookup && lookup->isVisible());
  enter(field("tempjin"), "400");
  testkit::resetMessages();
  testkit::clickRow(lookup->matlist, 0);
  click(lookup->Execute);
  EXPECT_EQ(messageTexts(),
            QStringList{"Nothing was handed back: this expansion is worked from 20 to 180 deg. C, but the Jacketed "
                        "Pipe window now holds 20 to 400 deg. C. Press its Jacket button to ask again."});
  EXPECT_EQ(w->exratejin->text(), " ");
  EXPECT_EQ(w->Label30->text(), "jacket");

  testkit::resetMessages();
  fetch(w->Command8, 0);
  EXPECT_EQ(messageTexts(), QStringList{});
  EXPECT_EQ(w->exratejin->text(), " 1.35868e-5");
  fetch(w->Command9, 0);
  EXPECT_NE(w->exratecin->text().trimmed(), "");

  // Both rates count from the ambient.
  enter(field("ambtempin"), "25");
  EXPECT_EQ(w->exratejin->text(), " ");
  EXPECT_EQ(w->exratecin->text(), " ");

  // Asked in SI, answered after the switch to English: the rate per C would
  // stand under "per deg. F".
  click(w->Command8);
  click(w->Opteng);
  enter(field("ambtempin"), "25");
  enter(field("tempjin"), "400");
  testkit::resetMessages();
  testkit::clickRow(lookup->matlist, 0);
  click(lookup->Execute);
  EXPECT_EQ(messageTexts(),
            QStringList{"Nothing was handed back: this expansion is worked from 25 to 400 deg. C, but the Jacketed "
                        "Pipe window now holds 25 to 400 deg. F. Press its Jacket button to ask again."});
  EXPECT_EQ(w->exratejin->text(), " ");
}

}  // namespace

