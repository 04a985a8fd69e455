// The turbine and compressor report printed to PDF through Print and the
// print-title dialog: golden N1, a three-nozzle SI run and a user Dc; lines
// in order, pages looked at as PNG.
#include <QFile>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>

#include "app/printdata.h"
#include "kit/ui/accessible.h"
#include "kit/pageprinter.h"
#include "turbines_window_fixture.h"

namespace {

using testkit::expectInOrder;

// The words of a PDF page with their boxes (points), through pdftotext -bbox.
std::vector<std::pair<QString, QRectF>> pdfWords(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  p.waitForFinished(30000);
  const QString xml = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression word(
      QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  std::vector<std::pair<QString, QRectF>> words;
  for (auto it = word.globalMatch(xml); it.hasNext();) {
    const auto m = it.next();
    words.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                           QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  return words;
}

class TurbineReport : public TurbineWindow {
 protected:
  QString print(const char* keep) {
    EXPECT_TRUE(w->Cmdprint->isEnabled());
    click("Cmdprint");
    auto* pd = kit::Forms::find<Printdata>();
    EXPECT_NE(pd, nullptr);
    if (!pd) return {};
    EXPECT_EQ(pd->Txttitl1()->text(), "Project / Description:");
    testkit::type(pd->Txttitl1(), QStringLiteral("Unit 7 steam turbine"));
    testkit::click(kit::control<QPushButton>(pd, "Command1"));
    const QString pdf = kit::printer().lastOutput();
    EXPECT_FALSE(pdf.isEmpty());
    const QString copy = testkit::tempDir() + QStringLiteral("/%1.pdf").arg(QString::fromLatin1(keep));
    QFile::remove(copy);
    QFile::copy(pdf, copy);
    EXPECT_EQ(testkit::savePdfPages(copy, QStringLiteral("report_") + QString::fromLatin1(keep), 60).size(), 1);
    lastPdf = copy;
    return testkit::pdfText(copy, true);
  }
  QString lastPdf;
};

TEST_F(TurbineReport, GoldenN1NemaPictures) {
  open("eng");
  n1();
  type("balpt", "4400");
  run();
  testkit::click(outWin()->Cmdinput);
  const QString t = print("turbines_n1");
  // Before a save: no file name, not the label's own caption.
  EXPECT_FALSE(t.contains(QStringLiteral("File Name: filename")));
  expectInOrder(t, {"NOZZLE LOADS EVALUATION TO NEMA SM-23 (2002 Edition.)", "File Name:", "Unit 7 steam turbine",
                    "Calculation Details:", "Ref. nozzle 1:", "Exhaust", "Data Point 100", "Ref. nozzle 2:", "Inlet",
                    "Data Point 200", "Shaft orientation - on X axis",
                    "Reference node number for Balance Point: 4400",
                    "Increasing factor applied to NEMA SM-23 (para. 8.4.6) allowable loads: fn = 1.00",
                    "VECTORS AND LOADS:", "Vectors are FROM the nozzle TO the balance point.", "Nom. Bore",
                    "Mom. Z", "(in.)", "(lbf.)", "(lb.ft.)", "Nozzle 1:", "6", "-30", "-20", "10", "100", "-150",
                    "Nozzle 2:", "12", "CALCULATED RESULTS:",
                    "Individual nozzles: (SM-23 para 8.4.6.1) Limit = (500 / 3) . De . fn", "EACH NOZZLE:",
                    "lbf.", "Nozzle 1:", "197.2", "277.3", "289.7", "6.000", "1000.", "....Passed", "Nozzle 2:",
                    "512.3", "781.", "772.7", "9.333", "1555.6", "....Passed",
                    "DIRECTIONAL RESULTANTS AT BALANCE POINT", "X dir.", "Fx <= 50.Dc.fn.fc", " -100.", "523.6",
                    "....Passed", "Mx <= 250.Dc.fn.mc", "808.3", "2618.", "....Passed", "Y dir.", "Z dir.",
                    "fc = 1.00", "mc = 1.00", "Calculated 'equivalent circular opening' Dc = 10.4721 in.",
                    "COMBINED RESULTANTS AT BALANCE POINT", "649.2 lbf.", "976.3 lb.ft.",
                    "Fc +(Mc /2) <= 125 . Dc . fn", "1137.3", "1309.", "....Passed",
                    "SUMMARY - LOADS ARE ACCEPTABLE.", "Individual nozzle loads acceptable.",
                    "Directional resultants at balance point are acceptable.",
                    "Combined resultants at balance point are acceptable.", "End of calculation"});
  EXPECT_FALSE(t.contains("Ref. nozzle 3:"));
  EXPECT_FALSE(t.contains("Nozzle 3:"));
  EXPECT_FALSE(t.contains("Exceeded"));
}

// No Y load at either nozzle: the Y direction's resultant force and moment
// are 0, on screen and printed " 0." (their pattern's units digit), never a
// lone point.
TEST_F(TurbineReport, AZeroResultantPrintsItsUnitsDigitPictures) {
  open("eng");
  xLoadsOnly();
  run();
  EXPECT_EQ(out("resfy"), " 0.");
  EXPECT_EQ(out("resmy"), " 0.");
  testkit::click(outWin()->Cmdinput);
  const QString t = print("turbines_zero_y");
  expectInOrder(t, {"DIRECTIONAL RESULTANTS AT BALANCE POINT", "X dir.", "Y dir.", "Fy <= 125.Dc.fn.fc", "0.",
                    "....Passed", "My <= 125.Dc.fn.mc", "0.", "....Passed", "Z dir."});
  static const QRegularExpression yRow(
      QStringLiteral("Y dir\\.\\s+Fy <= 125\\.Dc\\.fn\\.fc\\s+0\\.\\s+\\S+\\s+My <= 125\\.Dc\\.fn\\.mc\\s+0\\.\\s"));
  EXPECT_TRUE(t.contains(yRow)) << t.toStdString();
}

TEST_F(TurbineReport, ThreeNozzleSiApi611UserDcPictures) {
  open("si", "Command6");
  n1(true);
  choose("Opt3noz");
  choose("Optshaftz");
  typeAll({{"calcnamenoz3", "Extraction"}, {"nbnoz3", "4"}, {"noz3mx", "2000"}});
  run("9.5");
  const QString t = print("turbines_si_611");
  expectInOrder(t, {"STEAM TURBINE NOZZLE LOADS EVALUATION TO API 611 5th Edition.", "Ref. nozzle 3:",
                    "Extraction", "Shaft orientation - on Z axis", "fn = 1", "(mm.)", "(N.)", "(Nm.)", "Nozzle 3:",
                    "2000", "N.", "Nm.", "Nozzle 3:", "Fx <= 100.Dc.fn.fc", "Mx <= 125.Dc.fn.mc", "..Exceeded",
                    "fc = 4.448", "mc = 1.356",
                    "User entered value for 'equivalent circular opening' Dc = 9.5 in.", "2887.4 N.", "Nm.",
                    "lbf.", "lb.ft.", "SUMMARY - LOADS ARE NOT ACCEPTABLE.", "End of calculation"});
  EXPECT_FALSE(t.contains("Nozzle 4:"));
}

TEST_F(TurbineReport, Api617TitleAndPrintOnlyAfterContinuePictures) {
  open("eng", "Command7");
  n1();
  click("Cmddcalc");
  EXPECT_FALSE(w->Cmdprint->isEnabled());
  testkit::click(outWin()->Cmddocalc);
  const QString t = print("turbines_617");
  expectInOrder(t, {"COMPRESSOR NOZZLE LOADS EVALUATION TO API 617 7th Edition.", "fn = 1.85",
                    "End of calculation"});
}

TEST_F(TurbineReport, FourNozzlesShaftLineClearOfNozzle4Pictures) {
  // Nozzle 4's reference line and the shaft line share one row: a long data
  // point must not run under the shaft line.
  open("eng");
  n1();
  choose("Opt4noz");
  typeAll({{"calcnamenoz3", "Extraction"}, {"dpnoz3", "300"}, {"nbnoz3", "4"},
           {"calcnamenoz4", "Gland leak-off"}, {"dpnoz4", "LEAKOFF-40012345"}, {"nbnoz4", "3"}});
  run();
  const QString t = print("turbines_4noz");
  expectInOrder(t, {"Ref. nozzle 3:", "Extraction", "Data Point 300", "Ref. nozzle 4:", "Gland leak-off",
                    "Data Point LEAKOFF-40012345", "Nozzle 3:", "Nozzle 4:", "End of calculation"});
  QRectF dataPoint, shaft;
  for (const auto& [text, box] : pdfWords(lastPdf)) {
    if (text == QLatin1String("LEAKOFF-40012345")) dataPoint = box;
    if (text == QLatin1String("Shaft") && box.height() > shaft.height()) shaft = box;  // the 10 pt line
  }
  ASSERT_FALSE(dataPoint.isEmpty());
  ASSERT_FALSE(shaft.isEmpty());
  EXPECT_LT(std::abs(dataPoint.bottom() - shaft.bottom()), shaft.height()) << "one row";
  EXPECT_LT(dataPoint.right(), shaft.left()) << "the data point runs under the shaft line";
}

// N1 with nozzle 2's Mx at 3000 lb.ft fails the directional Mx and the
// combined resultant at NEMA SM-23's own multiple, fn = 1.00; a factor of 3
// on the allowables passes them, and the results window and the report say
// that the acceptance rests on a factor above the code's multiple
// (hand/n1_sm23.py, "Mx 3000"). API 617's own 1.85 gives no note.
TEST_F(TurbineReport, NemaFactorAboveTheCodesMultipleIsToldPictures) {
  const QString note = QStringLiteral(
      "The factor 'fn' applied exceeds the Code's own multiple of 1.00. Prior to confirming acceptance of these "
      "loads, the Vendor's approval (at least for the factor 'fn') should be obtained.");
  open("eng");
  n1();
  type("noz2mx", "3000");
  struct Run {
    const char *fn, *verdict, *mxAllowed, *cAllowed;
    bool note;
    QStringList said;
  };
  const Run runs[] = {
      {"1.00", "SUMMARY - LOADS ARE NOT ACCEPTABLE.", " 2618.", " 1309.", false,
       {"SUMMARY - LOADS ARE NOT ACCEPTABLE.", "Directional resultants at balance point are excessive.",
        "Combined resultant at balance point is excessive.", "Individual nozzle loads acceptable."}},
      {"3", "SUMMARY - LOADS ARE ACCEPTABLE.", " 7854.1", " 3927.1", true,
       {"SUMMARY - LOADS ARE ACCEPTABLE.", "Individual nozzle loads acceptable.",
        "Directional resultants at balance point are acceptable.",
        "Combined resultants at balance point are acceptable.", note,
        "At the Code's own multiple (fn = 1.00) the combined load Fc + (Mc/2) is 174 % of its limit. The "
        "directional resultant Mx is 123 % of its limit."}},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.fn);
    type("nemafac", r.fn);
    click("Cmddcalc");
    ASSERT_NE(outWin(), nullptr);
    // A screen reader running before Continue fills the results in reaches
    // every one it shows and hears, at each run, the verdicts as they appear,
    // the failing ones first, then the note with the loads' share of the
    // code's own limits.
    testkit::ScreenReader reader(outWin());
    testkit::click(outWin()->Cmddocalc);
    EXPECT_TRUE(reader.unreached().isEmpty()) << reader.unreached().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(reader.told().join(QLatin1Char('|')).toStdString(), r.said.join(QLatin1Char(' ')).toStdString());
    click("Cmddcalc");
    testkit::click(outWin()->Cmddocalc);
    EXPECT_EQ(reader.told().join(QLatin1Char('|')).toStdString(), r.said.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(out("lblfail4"), r.verdict);
    EXPECT_EQ(out("resmx"), " 3208.3");
    EXPECT_EQ(out("allresmx"), r.mxAllowed);
    EXPECT_EQ(out("comballw"), r.cAllowed);
    EXPECT_EQ(outShown("lblfnnote"), r.note);
  }
  ASSERT_TRUE(outShown("lblfnnote"));
  auto* shownNote = kit::control<QLabel>(outWin(), "lblfnnote");
  EXPECT_EQ(shownNote->text(), note);
  EXPECT_EQ(kit::reviewedText(shownNote).toStdString(), note.toStdString());
  EXPECT_EQ(kit::heardText(shownNote).toStdString(), note.toStdString());
  testkit::savePng(outWin(), QStringLiteral("turbines_nema_factor_note"));
  testkit::expectHeardAndLegible();
  testkit::click(outWin()->Cmdinput);
  const QString t = print("turbines_nema_factor_note");
  expectInOrder(t, {"fn = 3", "SUMMARY - LOADS ARE ACCEPTABLE.",
                    "The factor 'fn' applied exceeds the Code's own multiple of 1.00.",
                    "Prior to confirming acceptance of these loads, the Vendor's approval (at least for the factor "
                    "'fn') should be obtained.",
                    "End of calculation"});
}

// fn 1.85 typed in the NEMA SM-23 basis over N1 with nozzle 2's Mx at 2870
// lb.ft: every check passes at 1.85, and beside the note the window, what a
// screen reader hears of it and the report say how far the loads stand over
// NEMA SM-23's own limits: the combined load 169 %, the directional Mx 118 %
// (hand/n1_sm23.py, "Mx 2870, fn 1.85").
TEST_F(TurbineReport, LoadsOverTheCodesOwnLimitsToldBesideTheNotePictures) {
  const QString share = QStringLiteral(
      "At the Code's own multiple (fn = 1.00) the combined load Fc + (Mc/2) is 169 % of its limit. The "
      "directional resultant Mx is 118 % of its limit.");
  open("eng");
  n1();
  type("noz2mx", "2870");
  type("nemafac", "1.85");
  run();
  EXPECT_EQ(out("lblfail4"), "SUMMARY - LOADS ARE ACCEPTABLE.");
  EXPECT_EQ(out("combres"), " 2212.5");
  EXPECT_EQ(out("comballw"), " 2421.7");
  EXPECT_EQ(out("resmx"), " 3078.3");
  EXPECT_EQ(out("allresmx"), " 4843.4");
  ASSERT_TRUE(outShown("lblfnnote"));
  ASSERT_TRUE(outShown("lblfnshare"));
  auto* shown = kit::control<QLabel>(outWin(), "lblfnshare");
  EXPECT_EQ(shown->text(), share);
  EXPECT_EQ(kit::heardText(shown).toStdString(), share.toStdString());
  EXPECT_EQ(kit::reviewedText(shown).toStdString(), share.toStdString());
  testkit::savePng(outWin(), QStringLiteral("turbines_nema_fn185_share"));
  testkit::expectHeardAndLegible();
  testkit::click(outWin()->Cmdinput);
  const QString t = print("turbines_nema_fn185_share");
  expectInOrder(t, {"fn = 1.85", "Calculated 'equivalent circular opening' Dc = 10.4721 in.", "2212.5", "2421.7",
                    "SUMMARY - LOADS ARE ACCEPTABLE.", "exceeds the Code's own multiple of 1.00.",
                    "(at least for the factor 'fn') should be obtained.",
                    "At the Code's own multiple (fn = 1.00) the combined load Fc + (Mc/2) is 169 % of its limit.",
                    "The directional resultant Mx is 118 % of its limit.", "End of calculation"});
}

TEST_F(TurbineReport, Api617AtItsOwnMultipleHasNoNotePictures) {
  open("eng", "Command7");
  n1();
  run();
  EXPECT_EQ(out("lblfail4"), "SUMMARY - LOADS ARE ACCEPTABLE.");
  EXPECT_FALSE(outShown("lblfnnote"));
  EXPECT_FALSE(outShown("lblfnshare"));
  testkit::click(outWin()->Cmdinput);
  const QString t = print("turbines_617_no_note");
  EXPECT_FALSE(t.contains(QStringLiteral("exceeds the Code's own multiple")));
  EXPECT_FALSE(t.contains(QStringLiteral("At the Code's own multiple")));
}

}  // namespace
