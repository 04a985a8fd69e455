// Signed external loads on a flange, as a stress program's output gives
// them: the moment bends one side of the joint open whichever way it turns
// (taken by its size), and a compression that outweighs it relieves the end
// load but never takes the design pressure below the pressure. Against the
// hand cases of tests/flange/hand (GoldenMomentOtherSign,
// CompressionOutweighs, FullFaceCompressionOutweighs): the calculation of
// every code, then the window as typed, its data file read back and its
// report.
#include <QFile>
#include <QLabel>
#include <cmath>

#include "datafiles/record.h"
#include "design_window_fixture.h"
#include "flange/calc/fullfacecencalc.h"
#include "flange/calc/asmediv2captionscalc.h"
#include "kit/formattext.h"
#include "kit/pageprinter.h"
#include "printtitles.h"

namespace {

using namespace flange;

struct CodeRun {
  const char* name;
  const char* worked;  // the hand case the input comes from (EN 13445-3 takes SI only)
  DesignCode code;
  FlangeResult (*calc)(const FlangeInput&);
};

const CodeRun kCodes[] = {
    {"Div1WeldNeck", "GoldenWeldNeck", DesignCode::AsmeDiv1, calcasmewnrf},
    {"Div1SlipOn", "SlipOn", DesignCode::AsmeDiv1, calcasmesorf},
    {"Div1FlatPlate", "FlatPlate", DesignCode::AsmeDiv1, calcasmeflat},
    {"Pd5500WeldNeck", "GoldenWeldNeck", DesignCode::Pd5500, calcasmewnrf},
    {"En13445WeldNeck", "GoldenWeldNeckSI", DesignCode::En13445, calccenwnrf},
    {"En13445SlipOn", "SlipOnSI", DesignCode::En13445, calccensorf},
    {"AppendixYFullFace", "FullFaceWeldNeck", DesignCode::AsmeDiv1, calcasmefullf},
    {"Pd5500FullFace", "FullFaceWeldNeck", DesignCode::Pd5500, calc5500fullf},
    {"En13445FullFace", "FullFaceWeldNeckSI", DesignCode::En13445, calccenfullf},
    {"Div2WeldNeck", "GoldenWeldNeck", DesignCode::AsmeDiv2, calcasme2},
};

void PrintTo(const CodeRun& c, std::ostream* os) { *os << c.name; }

class FlangeSignsByCode : public testing::TestWithParam<CodeRun> {
 protected:
  // The worked case with the moment and force cells typed as M lb.ft and F
  // lbf (kN.m and kN in SI), read as the window reads its cells.
  FlangeResult run(double M, double F) const {
    hand::Case k = hand::byName(GetParam().worked);
    for (hand::Cell& c : k.cells) {
      if (std::strcmp(c.name, "Textmo") == 0) c.value = k.si ? M * 12 / 8850.732 : M;
      if (std::strcmp(c.name, "Textfo") == 0) c.value = k.si ? F * 4.448 / 1000 : F;
    }
    FlangeInput in = hand::inputOf(k);
    in.code = GetParam().code;
    const FlangeResult r = GetParam().calc(in);
    EXPECT_TRUE(r.fatal.isEmpty()) << GetParam().name << ": " << r.fatal.toStdString();
    return r;
  }
};

// Every caption of every window alike for a moment of either sign; a
// compression of any size lowers the equivalent pressure but leaves the
// design pressure (as shown) at least the pressure, and the verdict at least
// as strict as the pressure alone's (Div 2 counts a compressive force as
// nothing and shows its moment Moe in place of Pe).
TEST_P(FlangeSignsByCode, MomentBySizeAndNoDesignPressureBelowP) {
  const double M = 5000;  // lb.ft
  const FlangeResult plus = run(M, 0), minus = run(-M, 0);
  for (const QString& win : plus.sheet.windows())
    for (auto it = plus.sheet.window(win).cbegin(); it != plus.sheet.window(win).cend(); ++it)
      EXPECT_EQ(minus.sheet.text(win, it.key()).toStdString(), it.value().text.toStdString()) << win.toStdString()
                                                                                             << " " << it.key().toStdString();
  EXPECT_EQ(minus.pass, plus.pass);

  const bool div2 = GetParam().code == DesignCode::AsmeDiv2;
  const FlangeResult alone = run(0, 0);
  const auto shown = [](const FlangeResult& r, const char* label) { return r.sheet.val(Win::Out1, QString::fromLatin1(label)); };
  for (double F : {-1.0e4, -1.0e5, -1.0e6}) {
    SCOPED_TRACE(F);
    const FlangeResult c = run(M, F);
    if (!div2) EXPECT_LT(shown(c, "lblpe"), shown(plus, "lblpe"));
    EXPECT_GE(shown(c, "lblp"), shown(alone, "lblp"));
    EXPECT_GE(shown(c, "lblwm1"), shown(alone, "lblwm1"));
    if (!alone.pass) EXPECT_FALSE(c.pass);
  }
  // Where the compression outweighs the moment, exactly the pressure.
  if (!div2) EXPECT_EQ(run(M, -1.0e6).sheet.text(Win::Out1, "lblp"), alone.sheet.text(Win::Out1, "lblp"));
}

INSTANTIATE_TEST_SUITE_P(Codes, FlangeSignsByCode, testing::ValuesIn(kCodes),
                         [](const auto& i) { return std::string(i.param.name); });

// The worked cases typed into the design window, Execute clicked; saved,
// read back through the file manager and run again; printed.
class FlangeSignsWindow : public flangeui_test::DesignWindow, public testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override { unloadAll(); }
  static QString out1(const char* label) {
    return kit::Forms::find(QStringLiteral("asmeout1"))->findChild<QLabel*>(QString::fromLatin1(label))->text();
  }
  static QString expected(const hand::Case& k, const char* label) {
    for (const hand::Expect& e : k.captions)
      if (e.win == '1' && std::strcmp(e.label, label) == 0) return QString::fromLatin1(e.text);
    ADD_FAILURE() << "no hand caption " << label;
    return QString();
  }
  void expectAsByHand(const hand::Case& k) {
    for (const char* label : {"lblpe", "lblp", "lblottstr"})
      EXPECT_EQ(out1(label).toStdString(), expected(k, label).toStdString()) << label;
  }
};

TEST_P(FlangeSignsWindow, TypedSavedReadAndPrinted) {
  const hand::Case& k = hand::byName(GetParam());
  enter(k);
  ASSERT_NE(execute(), nullptr);
  expectAsByHand(k);

  const QString path = testkit::tempDir() + QStringLiteral("/signs.flg");
  ASSERT_TRUE(datafiles::saveRecord(*datafiles::findRecord("flg"), path).ok);
  const QString mo = w->cell(QStringLiteral("Textmo"))->text(), fo = w->cell(QStringLiteral("Textfo"))->text();
  EXPECT_TRUE(testkit::readBytes(path).contains(("\"" + mo + "\",\"" + fo + "\"").toLatin1())) << mo.toStdString();
  unloadAll();
  open(k.si);
  testkit::readThroughFileManager(w->findChild<QWidget*>(QStringLiteral("Command4")), path);
  EXPECT_EQ(w->cell(QStringLiteral("Textmo"))->text(), mo);
  EXPECT_EQ(w->cell(QStringLiteral("Textfo"))->text(), fo);
  ASSERT_NE(execute(), nullptr);
  expectAsByHand(k);

  QFile::remove(kit::PagePrinter::pdfOverride());
  testkit::click(button("asmeout1", "Command4"));
  testkit::click(kit::Forms::find(QStringLiteral("copyplots"))->findChild<QPushButton*>(QStringLiteral("Command1")));
  testkit::flushDeletes();
  ASSERT_TRUE(QFile::exists(kit::PagePrinter::pdfOverride()));
  const QString t = testkit::pdfText(kit::PagePrinter::pdfOverride()).simplified();
  const QString pP = QString::fromLatin1(k.si ? "###0.00" : "####0.0");
  const QString pD = QString::fromLatin1(k.si ? "####.00" : "#####.0");
  for (const QString& line :
       {QStringLiteral("Equiv. pres. = ") + kit::FormatText(expected(k, "lblpe"), pP),
        QStringLiteral("Design pres. = ") + kit::FormatText(expected(k, "lblp"), pD), expected(k, "lblottstr")})
    EXPECT_TRUE(t.contains(line.simplified())) << line.toStdString() << "\n" << t.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, FlangeSignsWindow,
                         testing::Values("GoldenMomentOtherSign", "CompressionOutweighs", "CompressionOutweighsSI",
                                         "FullFaceCompressionOutweighs"));

}  // namespace
