// A box the design chosen hides or locks takes no part in its run: the
// stresses, the scale drawings and their clearances, the weights, the THL,
// the report and the data file read it as what the design has. And a window
// opened from a run (intermediate data, warnings, print, blind, value
// display, alternative moments) holds that run: it closes with the results,
// however they close, or refuses with a word.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <vector>

#include "datafiles/record.h"
#include "design_window_fixture.h"
#include "flange/calc/designboxescalc.h"
#include "flange/reports/copyplots.h"
#include "flange/results/asmeout1.h"
#include "kit/pageprinter.h"
#include "kit/seqfile.h"
#include "kit/ui/control.h"
#include "kit/ui/designvalue.h"
#include "shownwindows.h"

namespace designboxes_test {

using namespace flange;

// --- which boxes a design has -------------------------------------------

struct Part {
  DesignChoice d;
  const char* box;
  bool takesPart;
};

class BoxOfTheDesign : public testing::TestWithParam<Part> {};

// As the design window opens and locks them (the type, facing and code
// handlers): a flat plate has no hub and no parallel length, a slip-on no
// parallel length, a flat or full face no raised face and (but the lap
// joint's) no face diameter, a ring joint no gasket diameters and the other
// facings no ring, the bolt modulus is Appendix Y's, the cold modulus the
// ASME codes'.
TEST_P(BoxOfTheDesign, TakesPartAsTheWindowShowsIt) {
  const Part& p = GetParam();
  EXPECT_EQ(boxTakesPart(p.d, QString::fromLatin1(p.box)), p.takesPart) << p.box;
  EXPECT_EQ(designText(p.d, QString::fromLatin1(p.box), QStringLiteral("8.5")),
            p.takesPart ? QStringLiteral("8.5") : QStringLiteral("0"));
}

constexpr DesignChoice kWnRf{FlangeType::WeldNeck, Facing::RfFlat, DesignCode::AsmeDiv1};
constexpr DesignChoice kSoRf{FlangeType::SlipOn, Facing::RfFlat, DesignCode::AsmeDiv1};
constexpr DesignChoice kFlatFf{FlangeType::FlatPlate, Facing::FlatFace, DesignCode::AsmeDiv1};
constexpr DesignChoice kFlatFull{FlangeType::FlatPlate, Facing::FullFace, DesignCode::AsmeDiv1};
constexpr DesignChoice kWnRtj{FlangeType::WeldNeck, Facing::RingJoint, DesignCode::AsmeDiv1};
constexpr DesignChoice kLap{FlangeType::LapJoint, Facing::FlatFace, DesignCode::AsmeDiv2};
constexpr DesignChoice kWnPd{FlangeType::WeldNeck, Facing::RfSpiral, DesignCode::Pd5500};
constexpr DesignChoice kSoCenFull{FlangeType::SlipOn, Facing::FullFace, DesignCode::En13445};

INSTANTIATE_TEST_SUITE_P(
    Table, BoxOfTheDesign,
    testing::Values(Part{kWnRf, "Textl", true}, Part{kWnRf, "Textg0", true}, Part{kWnRf, "Textrf", true},
                    Part{kWnRf, "Textfd", true}, Part{kWnRf, "Textg", false}, Part{kWnRf, "Textw", false},
                    Part{kWnRf, "Textgdi", true}, Part{kWnRf, "Texteb", false}, Part{kWnRf, "Textec", true},
                    Part{kWnRf, "Texta", true}, Part{kSoRf, "Textl", false}, Part{kSoRf, "Texth", true},
                    Part{kSoRf, "Textca", true}, Part{kFlatFf, "Textg0", false}, Part{kFlatFf, "Textg1", false},
                    Part{kFlatFf, "Texth", false}, Part{kFlatFf, "Textl", false}, Part{kFlatFf, "Textrf", false},
                    Part{kFlatFf, "Textfd", false}, Part{kFlatFf, "Textca", true}, Part{kFlatFf, "Textt", true},
                    Part{kFlatFull, "Texteb", true}, Part{kFlatFull, "Textrf", false},
                    Part{kWnRtj, "Textg", true}, Part{kWnRtj, "Textw", true}, Part{kWnRtj, "Textgdi", false},
                    Part{kWnRtj, "Textgdo", false}, Part{kLap, "Textfd", true}, Part{kLap, "Textrf", false},
                    Part{kLap, "Textl", false}, Part{kLap, "Textg0", true}, Part{kLap, "Textca", true},
                    Part{kLap, "Textec", true}, Part{kWnPd, "Textec", false}, Part{kWnPd, "Textrf", true},
                    Part{kSoCenFull, "Textec", false}, Part{kSoCenFull, "Texteb", true},
                    Part{kSoCenFull, "Textfd", false}),
    [](const testing::TestParamInfo<Part>& i) {
      return std::to_string(i.index) + "_" + i.param.box + (i.param.takesPart ? "_takesPart" : "_hidden");
    });

// --- a flat plate typed over a weld neck --------------------------------

class DesignBoxes : public flangeui_test::DesignWindow {
 protected:
  void TearDown() override { testkit::newSession(); }
  void typeAll(std::initializer_list<std::pair<const char*, const char*>> cells) {
    for (const auto& [n, v] : cells)
      if (reachable(n)) type(n, QString::fromLatin1(v));
  }
  static QString caption(const char* window, const char* name) {
    kit::Form* f = kit::Forms::find(QString::fromLatin1(window));
    return f ? kit::control<QLabel>(f, name)->text().trimmed() : QStringLiteral("(not loaded)");
  }
  // The ASME VIII-1 flat plate with a flat face of the case: A 673, B 324,
  // C 572, t 150 mm, gasket 349 / 400 mm, m 3, y 69 MPa, 12 bolts of 50 mm,
  // 1484 mm2, holes 54 mm, 170 bar G, allowables 121 / 121 / 132 / 132 MPa.
  void flatPlate() {
    for (const char* o : {"Optasme", "Optflatpl", "Optflatf", "Optponly"}) click(o);
    typeAll({{"Texta", "673"}, {"Textb", "324"}, {"Textc", "572"}, {"Textt", "150"}, {"Textgdi", "349"},
             {"Textgdo", "400"}, {"Textm", "3"}, {"Texty", "69"}, {"Textfd", "406"}, {"Textnb", "12"},
             {"Textbd", "50"}, {"Textba", "1484"}, {"Textbhd", "54"}, {"Textp", "170"}, {"Textfc", "121"},
             {"Textfh", "121"}, {"textbc", "132"}, {"Textbh", "132"}, {"Textca", "0"}});
  }
  struct Figures {
    QString nutToHub, flangeWeight, thl, stresses;
    bool operator==(const Figures&) const = default;
  };
  Figures figures() const {
    return {caption("asmeout1", "Boltg1"), caption("asmeout2", "Label116"),
            w->cell(QStringLiteral("Textthl"))->text(), caption("asmeout1", "Label21")};
  }
};

// SI: a PD 5500 weld neck (g0 8, g1 18, h 50, rf 2 mm) executed, then the
// flat plate typed into the same window and executed: no hub on the plate.
// By hand: nut to hub C/2 - (B/2 + 1.85 db/2) = 286 - (162 + 46.25) = 77.75
// mm (with the weld neck's g1, 59.75); the plate pi/4 (A^2 - B^2) t less 12
// holes pi/4 dh^2 t, 2249.936 in3, at 0.28359929 lbf/in3 x 4.448 = 2838.2 N;
// THL t = 150 mm (with the weld neck's h and rf, 202). As a new session
// given only the plate shows them.
TEST_F(DesignBoxes, FlatPlateAfterAWeldNeckHasNoHub) {
  open(true);
  click("Commuser");
  click("Opt5500");
  click("Optwn");
  click("Optrfflat");
  typeAll({{"Textg0", "8"}, {"Textg1", "18"}, {"Texth", "50"}, {"Textrf", "2"}, {"Textl", "20"},
           {"Textfd", "406"}, {"Textgdi", "349"}, {"Textgdo", "400"}, {"Textm", "3"}, {"Texty", "69"},
           {"Texta", "673"}, {"Textb", "324"}, {"Textc", "572"}, {"Textt", "150"}, {"Textnb", "12"},
           {"Textbd", "50"}, {"Textba", "1484"}, {"Textbhd", "54"}, {"Textp", "170"}, {"Textfc", "121"},
           {"Textfh", "121"}, {"textbc", "132"}, {"Textbh", "132"}});
  ASSERT_NE(execute(), nullptr);
  EXPECT_EQ(caption("asmeout1", "Boltg1"), "59.75");
  flatPlate();
  // Shown locked for the plate, the hub and face boxes are blank, as in a
  // window opened anew: never the weld neck's 8 / 18 / 50 / 2.
  for (const char* b : {"Textg0", "Textg1", "Texth", "Textrf", "Textl"})
    EXPECT_EQ(w->cell(b)->text(), "") << b;
  ASSERT_NE(execute(), nullptr);
  const Figures over = figures();
  EXPECT_EQ(over.nutToHub, "77.75");
  EXPECT_EQ(over.flangeWeight, "2838.2");
  EXPECT_EQ(over.thl, "150");
  const auto& d = kit::Forms::find<asmeout1>()->scaleDrawings();
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->input.g0, 0);
  EXPECT_EQ(d->input.g1, 0);
  EXPECT_EQ(d->input.h, 0);
  EXPECT_EQ(d->input.L, 0);
  EXPECT_EQ(d->input.rf, 0);

  // The data file holds the plate, no hub: read into a new session it runs
  // as the plate typed there.
  const QString path = testkit::saveRecordFile(*datafiles::findRecord("flg"), "plate.flg");
  const std::vector<kit::SeqValue> saved = kit::readSeqValues(testkit::readBytes(path));
  for (int n : {6, 7, 8, 9, 10, 12}) EXPECT_EQ(kit::Val(saved[size_t(n - 1)].toText()), 0) << "value " << n;

  testkit::newSession();
  open(true);
  click("Commuser");
  flatPlate();
  ASSERT_NE(execute(), nullptr);
  EXPECT_EQ(figures(), over);

  // Read back, the plate's file (0 for each box it has no use for) shows
  // those boxes blank as well.
  testkit::newSession();
  open(true);
  ASSERT_EQ(datafiles::loadRecord(*datafiles::findRecord("flg"), path), QString());
  for (const char* b : {"Textg0", "Textg1", "Texth", "Textrf", "Textl", "Textfd"})
    EXPECT_EQ(w->cell(b)->text(), "") << b;
  EXPECT_EQ(w->cell("Textt")->text(), "150");
}

// SI, ASME VIII-1: a weld neck's hub, parallel length, raised face and face
// diameter typed, then another type or facing chosen. Every box shown for
// the new design that takes no part in it is blank: locked, it could not be
// emptied by hand, and showing the old figures it would state a design the
// figures do not use.
TEST_F(DesignBoxes, ABoxTheDesignHasNoUseForShowsBlank) {
  struct Then {
    const char* design;
    std::vector<const char*> clicks, blank, kept;
  };
  const Then cases[] = {
      {"flat plate", {"Optflatpl", "Optflatf"}, {"Textg0", "Textg1", "Texth", "Textl", "Textrf", "Textfd"}, {}},
      {"weld neck, flat face", {"Optflatf"}, {"Textrf", "Textfd"}, {"Textg0", "Textg1", "Texth", "Textl"}},
  };
  for (const Then& c : cases) {
    SCOPED_TRACE(c.design);
    open(true);
    for (const char* o : {"Commuser", "Optasme", "Optwn", "Optrfflat"}) click(o);
    typeAll({{"Textg0", "8"}, {"Textg1", "18"}, {"Texth", "50"}, {"Textrf", "2"}, {"Textl", "20"}, {"Textfd", "406"}});
    for (const char* o : c.clicks) click(o);
    for (const char* b : c.blank) EXPECT_EQ(w->cell(b)->text(), "") << b;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
      if (e->isVisibleTo(w) && !kit::takesPart(e)) EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    // What the design has stays as typed.
    for (const char* b : c.kept) EXPECT_FALSE(w->cell(b)->text().isEmpty()) << b;
    testkit::newSession();
  }
}

// The design basis word the page prints ("User Defined") is the basis
// chosen, whatever type was chosen after it and in which order.
TEST_F(DesignBoxes, AUserDesignKeepsItsWordWhateverTypeFollows) {
  const std::vector<const char*> orders[] = {
      {"Optwn"}, {"Optflatpl"}, {"Optso"}, {"Optflatpl", "Optwn"}, {"Optwn", "Optflatpl"}, {"Optso", "Optwn"}};
  for (const auto& types : orders) {
    SCOPED_TRACE(types.back());
    open(false);
    click("Commuser");
    click("Optasme");
    for (const char* t : types) click(t);
    EXPECT_EQ(kit::control<QLabel>(w, "Label28")->text(), "User Defined");
    testkit::newSession();
  }
}

// "Alt. External loads" of a flat-face or full-face ASME VIII-1 design: the
// gasket outside diameter handed over is the one the design uses (no face
// diameter bounds it: the box is hidden for these facings), and the
// alternative moments calculate with it.
TEST_F(DesignBoxes, AlternativeMomentsOfAFlatOrFullFaceTakeTheGasketDiameter) {
  struct Face {
    const char* design;
    std::function<void()> enter;
    const char* gasketOd;
  };
  const Face faces[] = {
      {"flat plate, flat face", [this] {
         open(true);
         click("Commuser");
         flatPlate();
       }, "400"},
      // The full-face gasket of the case stopped inside the bolt circle, as
      // the alternative methods take it.
      {"weld neck, full face", [this] {
         enter(hand::byName("FullFaceWeldNeckSI"));
         type("Textgdo", QStringLiteral("480"));
       }, "480"},
  };
  for (const Face& f : faces) {
    SCOPED_TRACE(f.design);
    f.enter();
    ASSERT_FALSE(reachable("Textfd"));
    ASSERT_EQ(w->cell("Textgdo")->text(), f.gasketOd);
    ASSERT_NE(execute(), nullptr);
    testkit::resetMessages();
    testkit::click(button("asmeout1", "comaltmom"));
    kit::Form* q = kit::Forms::find(QStringLiteral("qcalcflg"));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(kit::control<QLineEdit>(q, "Text4")->text(), f.gasketOd);
    testkit::click(kit::control<QPushButton>(q, "Command1"));
    for (const auto& m : testkit::messages()) EXPECT_FALSE(m.text.contains("Gasket OD")) << m.text.toStdString();
    testkit::newSession();
  }
}

// English: a slip-on, then a flat plate over it: the plate's nut to hub
// clearance, weight and THL are the plate's alone, as a new session's.
TEST_F(DesignBoxes, FlatPlateAfterASlipOnAsANewSession) {
  const hand::Case& plate = hand::byName("FlatPlate");
  enter(hand::byName("SlipOn"));
  ASSERT_NE(execute(), nullptr);
  click("Optflatpl");
  click("Optflatf");
  for (const hand::Cell& c : plate.cells)
    if (reachable(c.name)) type(c.name, kit::generalText(c.value));
  ASSERT_NE(execute(), nullptr);
  const Figures over = figures();
  testkit::newSession();
  enter(plate);
  ASSERT_NE(execute(), nullptr);
  EXPECT_EQ(over, figures());
}

// A weld neck or slip-on with a flat face: the facing locks FD before it
// can be typed, and the face is the flange's whole face. Executed, it is
// calculated (the gasket bears out to its own Do, inside A), not refused
// for a face diameter no box takes.
TEST_F(DesignBoxes, FlatFaceHubFlangeHasNoFaceDiameterToCheck) {
  for (const char* name : {"GoldenWeldNeck", "SlipOn"}) {
    SCOPED_TRACE(name);
    testkit::resetMessages();
    enter(hand::byName(name), "Optasme", "Optflatf");
    ASSERT_FALSE(reachable("Textfd"));
    EXPECT_TRUE(w->cell("Textfd")->text().isEmpty());
    EXPECT_NE(execute(), nullptr);
    for (const auto& m : testkit::messages()) EXPECT_FALSE(m.text.contains("FD")) << m.text.toStdString();
    testkit::newSession();
  }
}

// A title typed after Execute is no input of the case: the results and the
// windows opened from them stand, and the page prints the title as it stands
// when PRINT is pressed.
TEST_F(DesignBoxes, ATitleTypedAfterExecuteClosesNothingAndIsPrinted) {
  enter(hand::byName("GoldenWeldNeck"));
  ASSERT_NE(execute(), nullptr);
  testkit::click(button("asmeout1", "Command2"));
  type("Texttitl1", QStringLiteral("Flange F-101 rev. B"));
  for (const char* n : {"asmeout1", "asmeout2"})
    EXPECT_TRUE(kit::Forms::isLoaded(n) && kit::Forms::find(n)->isVisible()) << n;
  QFile::remove(kit::PagePrinter::pdfOverride());
  testkit::click(button("asmeout1", "Command4"));
  auto* p = kit::Forms::find<copyplots>();
  ASSERT_TRUE(p && p->isVisible());
  testkit::click(p->findChild<QPushButton*>(QStringLiteral("Command1")));
  testkit::flushDeletes();
  ASSERT_TRUE(QFile::exists(kit::PagePrinter::pdfOverride()));
  EXPECT_TRUE(testkit::pdfText(kit::PagePrinter::pdfOverride()).contains(QStringLiteral("Flange F-101 rev. B")));
}

// --- windows opened from a run hold that run ----------------------------

// English, ASME VIII-2 slip-on, rigidity index over 1.0 warned: Execute,
// Intermediate Data, PRINT; a resize of the design window closes the
// results and the print and warnings windows with them.
TEST_F(DesignBoxes, AResizeClosesEveryWindowOpenedFromTheResults) {
  open(false);
  for (const char* o : {"Commuser", "Optasme2", "Optso", "Optrfflat"}) click(o);
  typeAll({{"Texta", "20.5"}, {"Textb", "11.75"}, {"Textc", "17.75"}, {"Textg0", "0.5"}, {"Textg1", "1.5"},
           {"Texth", "0.5"}, {"Textt", "2.0"}, {"Textrf", "0.06"}, {"Textgdi", "12.75"}, {"Textgdo", "14.25"},
           {"Textm", "3"}, {"Texty", "10000"}, {"Textfd", "14.75"}, {"Textnb", "16"}, {"Textbd", "1.125"},
           {"Textba", "0.728"}, {"Textbhd", "1.25"}, {"Textp", "600"}, {"Textfc", "23300"}, {"Textfh", "21600"},
           {"textbc", "25000"}, {"Textbh", "25000"}});
  kit::Form* out = execute();
  ASSERT_NE(out, nullptr);
  EXPECT_GT(kit::Val(caption("asmeout1", "Label98")), 1.0);
  ASSERT_TRUE(kit::Forms::isLoaded("nonmand"));
  testkit::click(button("asmeout1", "Command2"));
  testkit::click(button("asmeout1", "Command4"));
  ASSERT_TRUE(kit::Forms::isLoaded("copyplots"));
  w->resize(w->width() + 40, w->height() + 20);
  for (const char* n : {"asmeout1", "asmeout2", "nonmand", "copyplots", "check"})
    EXPECT_FALSE(kit::Forms::isLoaded(n)) << n << " outlives the results it shows";
}

// A Div 1 weld neck with every window its results open: the matching
// blind, the alternative moments, the intermediate data, the print and the
// value display go with the results, however they close.
TEST_F(DesignBoxes, EveryWindowOpenedFromTheResultsClosesWithThem) {
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way);
    enter(hand::byName("GoldenWeldNeck"));
    ASSERT_NE(execute(), nullptr);
    for (const char* b : {"Command3", "comaltmom", "Command2", "Command4"}) testkit::click(button("asmeout1", b));
    for (const char* n : {"blindflange", "qcalcflg", "asmeout2", "copyplots", "check"})
      ASSERT_TRUE(kit::Forms::isLoaded(n)) << n;
    if (way == 0) w->resize(w->width() + 40, w->height());
    else kit::Forms::unload(QStringLiteral("asmeout1"));  // parked, as a code closing it leaves it
    for (const char* n : {"asmeout1", "blindflange", "qcalcflg", "asmeout2", "copyplots", "check"})
      EXPECT_FALSE(kit::Forms::isLoaded(n)) << n;
    testkit::newSession();
  }
}

// A print window whose run is gone says so and prints nothing: never a
// report with every result blank.
TEST_F(DesignBoxes, APrintOfAClosedRunRefusesWithAWord) {
  enter(hand::byName("GoldenWeldNeck"));
  ASSERT_NE(execute(), nullptr);
  const kit::Run run = kit::Forms::find<asmeout1>()->runShown();
  kit::Forms::unload(QStringLiteral("asmeout1"));
  ASSERT_FALSE(run.live());
  copyplots* p = copyplots::openFor(run);
  p->show();
  QFile::remove(kit::PagePrinter::pdfOverride());
  testkit::resetMessages();
  testkit::click(p->findChild<QPushButton*>(QStringLiteral("Command1")));
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages().front().text.contains(QStringLiteral("nothing was printed")));
  EXPECT_FALSE(QFile::exists(kit::PagePrinter::pdfOverride()));
}

}  // namespace designboxes_test
