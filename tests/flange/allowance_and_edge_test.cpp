// Through the design window as a user drives it: the corrosion allowance of
// slip-on and flat-plate flanges typed, kept across a change of type and
// carried into the results and the printed report; and a stress a hundredth
// of a percent over its allowable failing on screen and on paper though its
// percentage shows "100.".
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "design_window_fixture.h"
#include "flange/results/resultlayout.h"
#include "kit/pageprinter.h"
#include "reports/report_fixture.h"

namespace {

class AllowanceAndEdge : public flangeui_test::DesignWindow {
 protected:
  void TearDown() override {
    for (const char* n : {"copyplots", "asmeout1", "asmeout2", "asmeout3", "nonmand", "Flangeinput1", "check"})
      kit::Forms::unload(QString::fromLatin1(n));
    testkit::flushDeletes();
  }
  static QLabel* shown(const char* window, const char* name) {
    kit::Form* f = kit::Forms::find(QString::fromLatin1(window));
    return f ? f->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
  }
  // Every caption of the worked case on the results windows, and its colour.
  void expectHandCaptions(const hand::Case& k) {
    for (const hand::Expect& e : k.captions) {
      const char* win = e.win == '1' ? "asmeout1" : e.win == '2' ? "asmeout2" : "asmeout3";
      QLabel* l = shown(win, e.label);
      ASSERT_TRUE(l) << e.label;
      EXPECT_EQ(l->text().toStdString(), std::string(e.text)) << e.label;
    }
  }
  // The results window's Print, then the printed-output window's Print: the
  // report's text.
  QString printed(const char* keep) {
    testkit::click(button("asmeout1", "Command4"));
    auto* p = kit::Forms::find<copyplots>();
    EXPECT_TRUE(p && p->isVisible());
    if (!p) return {};
    QFile::remove(kit::PagePrinter::pdfOverride());
    testkit::click(p->findChild<QPushButton*>("Command1"));
    testkit::flushDeletes();
    EXPECT_TRUE(QFile::exists(kit::PagePrinter::pdfOverride()));
    rep::keep(kit::PagePrinter::pdfOverride(), keep);
    return testkit::pdfText(kit::PagePrinter::pdfOverride());
  }
  // The worked case typed in, its choice of external loads in the gasket
  // load ticked or not on the set-up frame (Set-up, the box, OK) as the case
  // has it.
  void enterCase(const hand::Case& k) {
    enter(k);
    if ((w->checkBox(QStringLiteral("Checkext"))->value() == 1) == k.ext) return;
    click("Commandsetup");
    click("Checkext");
    click("Command2");
  }
  // Execute, answering nothing: any message fails the test.
  kit::Form* executeSilently() {
    testkit::resetMessages();
    kit::Form* out = execute();
    for (const auto& m : testkit::messages()) ADD_FAILURE() << m.text.toStdString();
    return out;
  }
};

// The golden weld neck against Sfa 17095 psi: (SH + ST)/2 at bolt-up is
// 17096.7387 psi, 0.0102 % over; its percentage shows "100.01" (no "100."
// beside a failure) and the check fails, red, on screen and in the PDF.
// Against 17096.739 psi, a hair above the stress, "100." passes (hand:
// tests/flange/hand/gen.py).
struct Edge {
  const char* hcase;
  bool over;
};
class EdgeVerdict : public AllowanceAndEdge, public testing::WithParamInterface<Edge> {};

TEST_P(EdgeVerdict, DecidedOnTheUnroundedStressOnScreenAndOnPaperWithPictures) {
  const hand::Case& k = hand::byName(GetParam().hcase);
  ASSERT_STREQ(k.name, GetParam().hcase);
  enterCase(k);
  ASSERT_TRUE(executeSilently());
  expectHandCaptions(k);
  EXPECT_EQ(shown("asmeout1", "Label68")->text(), GetParam().over ? "100.01" : "100.");
  EXPECT_EQ(flangeui::foreColor(shown("asmeout1", "Label68")) == flange::kRed, GetParam().over);
  const char* verdict = GetParam().over ? "Joint  is over-stressed !!" : "Stresses within limits";
  EXPECT_EQ(shown("asmeout1", "lblottstr")->text(), verdict);
  const QString t = printed(GetParam().over ? "report_edge_over" : "report_edge_at");
  rep::expectInOrder(t, {"Hub + Tangent.", "17096.7", GetParam().over ? "100.01" : "100.0", "NOTES AND WARNINGS:",
                         GetParam().over ? "Joint is over-stressed !!" : "Stresses within limits", "End"});
}
INSTANTIATE_TEST_SUITE_P(Flange, EdgeVerdict,
                         testing::Values(Edge{"EdgeOverByAHundredth", true}, Edge{"EdgeAtTheAllowable", false}),
                         [](const auto& i) { return std::string(i.param.hcase); });

// A slip-on: the allowance typed while the type was weld neck stays when
// Slip-on is clicked, its cell open; the flange is calculated corroded (hand
// case CorrodedSlipOn: ca 0.125 in., corroded B 8.97, bolt-up ST 20846.043
// psi, 104.2 % of 20000) and the report prints the allowance.
TEST_F(AllowanceAndEdge, SlipOnKeepsTheAllowanceTypedBeforeTheTypeChangedWithPictures) {
  const hand::Case& k = hand::byName("CorrodedSlipOn");
  open(k.si);
  click("Commuser");
  click("Optwn");
  click("Optrfflat");
  type("Textca", QStringLiteral("0.125"));
  // Slip-on empties the cells of the weld neck but keeps the allowance, and
  // its cell is open once the facing is chosen again.
  click("Optso");
  EXPECT_EQ(w->cell("Textca")->text(), "0.125");
  EXPECT_EQ(w->cell("Texta")->text(), "");
  click("Optrfflat");
  EXPECT_TRUE(reachable("Textca"));
  EXPECT_EQ(w->cell("Textca")->text(), "0.125");
  click("Optasme");
  click("Optponly");
  for (const hand::Cell& c : k.cells)
    if (std::string(c.name) != "Textca" && w->findChild<QLineEdit*>(QString::fromLatin1(c.name)) && reachable(c.name))
      type(c.name, kit::generalText(c.value));
  type("Textrf", QStringLiteral("0.06"));
  ASSERT_TRUE(executeSilently());
  expectHandCaptions(k);
  EXPECT_EQ(shown("asmeout1", "lblstatm")->text(), " 20846.043");
  rep::expectInOrder(printed("report_slipon_ca"), {"g1 = ", "ca = .125 in.", "Tangent. Stress", "20846.0",
                                                   "Joint is over-stressed !!"});
}

// The VIII-1 flat plate (hand case FlatPlate, ca 0.0625 in.: corroded bore
// 12.125 in.) typed with its allowance; the report prints ca beside B.
TEST_F(AllowanceAndEdge, FlatPlateTakesItsAllowanceIntoTheResultsAndTheReportWithPictures) {
  const hand::Case& k = hand::byName("FlatPlate");
  enterCase(k);
  ASSERT_TRUE(reachable("Textca"));
  EXPECT_EQ(w->cell("Textca")->text(), "0.0625");
  ASSERT_TRUE(executeSilently());
  expectHandCaptions(k);
  rep::expectInOrder(printed("report_flat_ca"), {"B = 12.00 in.", "ca = .063 in.", "C = 18.50 in."});
}

}  // namespace
