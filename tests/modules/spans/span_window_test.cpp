// The span window through real input: opening in either unit system, the
// kinds and their panels, the nominal sizes, typed golden cases to the shown
// captions, refused input and the help card.
#include <cmath>

#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include "fakeprintservice.h"
#include "kit/ui/accessible.h"
#include "sliptable.h"
#include "span_window_fixture.h"

namespace {

TEST_F(SpanWindow, OpensInEitherUnitSystem) {
  struct C {
    const char* units;
    const char* length;
    const char* dens;
    const char* modulus;
    const char* slope;
    const char* span;
    const char* weight;
  };
  for (const C& c : {C{"si", "mm", "kg/m3", "MPa", "m per 100m", "m", "kg/m"},
                     C{"eng", "in.", "lb/ft3", "*10^6 psi.", "ft. per 100ft.", "ft.", "lb/ft."}}) {
    open(c.units);
    EXPECT_EQ(lbl("Label11"), c.length);
    EXPECT_EQ(lbl("Label40"), c.length);
    EXPECT_EQ(lbl("Label27"), c.dens);
    EXPECT_EQ(lbl("Label13"), c.modulus);
    EXPECT_EQ(lbl("Label50"), c.slope);
    EXPECT_EQ(lbl("Label82"), c.span);
    EXPECT_EQ(lbl("Label87"), c.weight);
    EXPECT_EQ(text("titl1"), "Project  / Description");
    EXPECT_EQ(text("titl2"), "Calculation Details");
    EXPECT_FALSE(shown("Frame2"));
    EXPECT_FALSE(shown("Frame5"));
    EXPECT_FALSE(enabled("Frame3"));
    EXPECT_TRUE(chosen("Optkel"));
    // Execute before a kind is chosen does nothing and says nothing.
    click("Comexec");
    EXPECT_TRUE(testkit::messages().empty());
    TearDown();
  }
}

TEST_F(SpanWindow, KindsShowTheirPanels) {
  open("si");
  choose("Optfix");
  click("Command2");
  EXPECT_TRUE(shown("Frame2"));
  EXPECT_FALSE(shown("Frame7"));
  EXPECT_TRUE(enabled("Frame3"));
  EXPECT_TRUE(chosen("Optkel"));  // a span chart starts from Kellogg
  EXPECT_EQ(lbl("calctype"), "spanchart");
  click("Command3");
  EXPECT_TRUE(shown("Frame5"));
  EXPECT_FALSE(shown("Frame2"));
  EXPECT_TRUE(shown("Frame7"));
  EXPECT_FALSE(enabled("Frame6"));
  EXPECT_FALSE(chosen("Optsim") || chosen("Optkel") || chosen("Optfix"));
  EXPECT_TRUE(shown("deflin"));
  EXPECT_FALSE(shown("slope"));
  choose("Option2");
  EXPECT_FALSE(shown("deflin"));
  EXPECT_TRUE(shown("slope"));
  // Pressing the kind again keeps the cells of the chosen question.
  click("Command3");
  EXPECT_TRUE(chosen("Option2"));
  EXPECT_TRUE(shown("slope"));
  // A unit change converts the boxes (3 mm / 25.4) and keeps the kind.
  type("corin", "3");
  choose("Opteng");
  EXPECT_EQ(text("corin"), "0.11811");
  EXPECT_TRUE(enabled("Frame4"));
  EXPECT_TRUE(enabled("Frame3"));
  EXPECT_EQ(lbl("calctype"), "slopeline");
}

TEST_F(SpanWindow, NominalSizesFillDiameters) {
  struct C {
    const char* units;
    const char* pin;
    const char* din;
  };
  for (const C& c : {C{"eng", "8", "8.625"}, C{"si", "8", "219.075"}, C{"eng", "2.5", "2.875"}, C{"si", "2.5", "73.025"},
                     C{"si", "1.25", "42.164"}, C{"si", "3.5", "101.6"}, C{"si", "0.375", "17.145"},
                     C{"eng", "2.7", "2.7"}, C{"si", "2.7", "68.58"},
                     C{"eng", ".5", "0.84"}, C{"eng", "0.50", "0.84"}, C{"si", "14", "355.6"}, C{"eng", "", ""}}) {
    open(c.units);
    click("Command2");
    type("Pin3", "1");
    type("Pin3", c.pin);
    EXPECT_EQ(text("Din3"), c.din) << c.units << " " << c.pin;
    TearDown();
  }
  open("eng");
  click("Command2");
  type("Pin2", "x");
  EXPECT_EQ(texts().back(), "Invalid Data Entry - Row 2 Nom. Pipe (0, or 0.0393701 <= value <= 196.85 in.).");
  // A size refused as typed leaves its row's diameter empty, not "0".
  EXPECT_EQ(text("Pin2"), "");
  EXPECT_EQ(text("Din2"), "");
  click("Command1");
  EXPECT_EQ(text("Pin3") + "|" + text("Din3") + "|" + text("Tin3"), "1.0|1.315|.179");
  EXPECT_EQ(text("Pin20") + "|" + text("Din20") + "|" + text("Tin20"), "30|30|.375");
  choose("Optsi");
  click("Command2");
  click("Command1");
  EXPECT_EQ(text("Pin20") + "|" + text("Din20") + "|" + text("Tin20"), "30|762|9.525");
  EXPECT_EQ(text("Tin1"), "4.775");
}

// A number that is no nominal size is taken as the outside diameter, and the
// window says so under the rows, and again at Execute before the chart goes
// out; a diameter typed over it is the user's own.
TEST_F(SpanWindow, NumberNotANominalSizeIsSaidToBeTakenAsTheDiameterPictures) {
  open("si");
  click("Command2");
  common();
  typeAll({{"Pin1", "2.5"}, {"Tin1", "5.156"}, {"Pin2", "2.7"}, {"Tin2", "5.156"}});
  EXPECT_EQ(text("Din2"), "68.58");
  EXPECT_TRUE(shown("sizenote"));
  EXPECT_EQ(lbl("sizenote"), "Row 2: Nom. Pipe is not a nominal size: taken as the outside diameter.");
  EXPECT_TRUE(testkit::unreadableCaptions(w).filter(QStringLiteral("sizenote")).isEmpty());
  testkit::savePng(w, QStringLiteral("span_size_taken_as_od"));
  type("Din2", "70");
  EXPECT_FALSE(shown("sizenote"));
  type("Pin2", "2.7");
  typeAll({{"Pin3", "7"}, {"Tin3", "7.11"}});
  EXPECT_EQ(lbl("sizenote"), "Rows 2 and 3: Nom. Pipe is not a nominal size: taken as the outside diameter.");
  testkit::resetMessages();
  click("Comexec");
  ASSERT_EQ(texts().size(), 2u);
  EXPECT_EQ(texts()[0],
            "Row 2: 2.7 is not a nominal size of ASME B36.10M or B36.19M: it is taken as the outside diameter, "
            "68.58 mm.\nRow 3: 7 is not a nominal size of ASME B36.10M or B36.19M: it is taken as the outside "
            "diameter, 177.8 mm.");
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Exclamation);
  EXPECT_EQ(texts()[1], "Results will be saved as a PDF file");
  const QString t = printed("span_chart_taken_as_od");
  expectInOrder(t, {"Nom. Pipe", "2.5", "73.025", "5.156", "2.7", "#", "68.580", "7", "#", "177.800", "Limit Symbols:",
                    "# = not a nominal size of ASME B36.10M or B36.19M:",
                    "the number is taken as the outside diameter."});
  testkit::savePdfPage(kit::printer().lastOutput(), QStringLiteral("span_chart_taken_as_od"), 80);
  click("Clear");
  EXPECT_FALSE(shown("sizenote"));
}

// The note under the rows keeps to its one line whatever rows it names: a
// long number typed (the note was cut at "diamete"), two-digit rows, all
// twenty rows.
TEST_F(SpanWindow, SizeNoteKeepsToItsLine) {
  const std::vector<std::vector<std::pair<const char*, const char*>>> cases = {
      {{"Pin20", "100.000000000000000001"}},
      {{"Pin12", "0.0000000000000000000000000000001"}},
      {{"Pin17", "2.7"}, {"Pin18", "2.7"}, {"Pin19", "2.7"}, {"Pin20", "2.7"}},
      {{"Pin10", "2.7"}, {"Pin11", "2.7"}, {"Pin12", "2.7"}, {"Pin13", "2.7"}, {"Pin14", "2.7"}, {"Pin15", "2.7"},
       {"Pin16", "2.7"}, {"Pin17", "2.7"}, {"Pin18", "2.7"}, {"Pin19", "2.7"}, {"Pin20", "2.7"}},
  };
  for (const char* units : {"si", "eng"}) {
    for (const auto& rows : cases) {
      SCOPED_TRACE(std::string(units) + " " + rows.back().first + " " + rows.back().second);
      open(units);
      click("Command2");
      for (const auto& [f, v] : rows) type(f, QString::fromLatin1(v));
      EXPECT_TRUE(shown("sizenote"));
      EXPECT_TRUE(testkit::unreadableCaptions(w).filter(QStringLiteral("sizenote")).isEmpty())
          << lbl("sizenote").toStdString();
      TearDown();
    }
  }
}

// Execute's question says where the chart goes: to the printer only where a
// default printer takes it, else to a PDF file (the PDF offer follows).
TEST_F(SpanWindow, ExecuteSaysWhereTheChartGoes) {
  const QString override = kit::PagePrinter::pdfOverride();
  testkit::FakePrintService::Use service;
  const struct {
    const char* name;
    bool pdfOverride;
    kit::PrinterLookup::State printer;
    const char* question;
  } cases[] = {
      {"a PDF file named for the run", true, kit::PrinterLookup::State::Ready, "Results will be saved as a PDF file"},
      {"the default printer", false, kit::PrinterLookup::State::Ready, "Results will be routed directly to your printer"},
      {"no printer", false, kit::PrinterLookup::State::NoPrinter, "Results will be saved as a PDF file"},
      {"the print service down", false, kit::PrinterLookup::State::ServiceDown, "Results will be saved as a PDF file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kit::PagePrinter::setPdfOverride(c.pdfOverride ? override : QString());
    service->lookup.state = c.printer;
    openGoldenChartRow();
    testkit::answerNext(kit::MsgAnswer::Cancel);
    click("Comexec");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].toStdString(), c.question);
    EXPECT_EQ(testkit::messages()[0].buttons, kit::MsgButtons::OkCancel);
    EXPECT_EQ(service->submits, 0);
    TearDown();
  }
  kit::PagePrinter::setPdfOverride(override);
}

// The tolerance field shows its unit, "%", in either unit system, and is
// heard with it.
TEST_F(SpanWindow, ToleranceShowsItsUnit) {
  for (const char* units : {"si", "eng"}) {
    SCOPED_TRACE(units);
    open(units);
    click("Command2");
    EXPECT_EQ(lbl("Label2"), "%");
    EXPECT_TRUE(kit::heardText(field("tolin")).contains(QLatin1String("%"))) << kit::heardText(field("tolin")).toStdString();
    TearDown();
  }
}

// The chart's size rows: each box heard with the unit shown over its
// column, in either unit system (the nominal size always in inches).
TEST_F(SpanWindow, ChartRowBoxesAreHeardWithTheUnitOverTheirColumn) {
  for (const auto& [units, length] : {std::pair{"si", "mm"}, std::pair{"eng", "in."}}) {
    SCOPED_TRACE(units);
    open(units);
    click("Command2");
    for (const char* row : {"1", "10", "11", "20"}) {
      EXPECT_EQ(kit::heardText(field(("Pin" + std::string(row)).c_str())).toStdString(), "Row " + std::string(row) + " Nom. Pipe in.");
      EXPECT_EQ(kit::heardText(field(("Din" + std::string(row)).c_str())).toStdString(),
                "Row " + std::string(row) + " Pipe OD " + length);
      EXPECT_EQ(kit::heardText(field(("Tin" + std::string(row)).c_str())).toStdString(),
                "Row " + std::string(row) + " Pipe WT " + length);
    }
    testkit::expectHeardAndLegible();
    TearDown();
  }
}

// A diameter or nominal size of 1e-300 (it once printed as ".54E-299") is
// refused by its row's band, naming the row's field, and nothing is printed.
TEST_F(SpanWindow, ATinyDiameterIsRefusedByItsRowsBand) {
  const struct {
    const char* field;
    const char* message;
  } cases[] = {
      {"Din1", "Fatal Error - Row 1 Pipe OD: value out of range (0, or 1 <= value <= 5000 mm)."},
      {"Pin1", "Fatal Error - Row 1 Nom. Pipe: value out of range (0, or 0.0393701 <= value <= 196.85 in.)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    open("si");
    click("Command2");
    common();
    typeAll({{"Pin1", "6"}, {"Tin1", "7.11"}});
    type(c.field, "1e-300");
    const QString before = kit::printer().lastOutput();
    testkit::resetMessages();
    click("Comexec");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].toStdString(), c.message);
    EXPECT_EQ(focusName(), c.field);
    EXPECT_EQ(kit::printer().lastOutput(), before);
    TearDown();
  }
}

// A size typed into a row shows whole: the nominal-size box showed "8.625"
// as ".625". The room is the box's text area less QLineEdit's 2 px margins
// and the cursor.
TEST_F(SpanWindow, SizeBoxesShowTheirTextWholePictures) {
  for (const char* units : {"eng", "si"}) {
    open(units);
    click("Command2");
    for (const auto& [box, typed] : {std::pair{"Pin1", "8.625"}, {"Pin20", "30"}, {"Din1", "219.075"},
                                     {"Tin1", "12.700"}}) {
      QLineEdit* f = field(box);
      type(box, typed);
      QStyleOptionFrame opt;
      opt.initFrom(f);
      opt.lineWidth = f->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, f);
      const int room = f->style()->subElementRect(QStyle::SE_LineEditContents, &opt, f).width() - 2 * 2 - 1;
      EXPECT_LE(f->fontMetrics().horizontalAdvance(QString::fromLatin1(typed)), room) << units << " " << box;
    }
    testkit::savePng(w, QStringLiteral("span_sizes_typed_%1").arg(QString::fromLatin1(units)));
    TearDown();
  }
}

// The golden pipe typed in: spanout's captions and the print question.
TEST_F(SpanWindow, GoldenSpanRowTyped) {
  openGoldenChartRow();
  testkit::answerNext(kit::MsgAnswer::Cancel);
  click("Comexec");
  ASSERT_EQ(texts().size(), 1u);
  const auto& q = testkit::messages().back();
  EXPECT_EQ(q.text, "Results will be saved as a PDF file");
  EXPECT_EQ(q.buttons, kit::MsgButtons::OkCancel);
  EXPECT_EQ(q.icon, kit::MsgIcon::None);
  EXPECT_EQ(q.title, "Karvell Help");
  EXPECT_EQ(out("wtmin"), "4.7213");
  EXPECT_EQ(out("wgtpip"), ".2773");
  EXPECT_EQ(out("icor"), "8121928.7416");
  for (const auto& [l, t] : {std::pair{"spanp", "6.2257"}, {"spanpc", "5.4850"}, {"spanpi", "5.9357"},
                             {"spanpic", "5.3239"}, {"symp", "~"}}) {
    EXPECT_EQ(out(l), t) << l;
  }
  EXPECT_FALSE(kit::Forms::find<spanout>()->isVisible());
  testkit::expectHeardAndLegible();
}

// Stops of the span run: the message and the focus field, nothing printed.
TEST_F(SpanWindow, SpanRunStops) {
  struct C {
    const char* name;
    std::vector<std::pair<const char*, const char*>> rows;
    const char* message;
    const char* focus;
  };
  // A wall the tolerance and allowance take whole is named in its row, with why.
  const C cases[] = {
      {"empty wall", {{"Din1", "168.3"}, {"Tin1", "7.11"}, {"Din2", "60.3"}},
       "Fatal Error - Row 2 Pipe WT: calculated minimum wall is <= 0 (-1.5 mm): the mill tolerance (12.5 %) and the "
       "corrosion allowance (1.5 mm) take the whole wall of 0 mm; the nominal wall is entered in mm.", "Tin2"},
      {"thin walls 2 and 5", {{"Din1", "168.3"}, {"Tin1", "7.11"}, {"Din2", "60.3"}, {"Tin2", "1.5"},
                              {"Din3", "60.3"}, {"Tin3", "3"}, {"Din4", "60.3"}, {"Tin4", "3"},
                              {"Din5", "60.3"}, {"Tin5", "1.5"}},
       "Fatal Error - Row 2 Pipe WT: calculated minimum wall is <= 0 (-0.1875 mm): the mill tolerance (12.5 %) and "
       "the corrosion allowance (1.5 mm) take the whole wall of 1.5 mm; the nominal wall is entered in mm.", "Tin2"},
      {"wall half the diameter", {{"Din1", "60"}, {"Tin1", "30"}},
       "Fatal Error - Row 1 Pipe WT: the wall must be less than half the outside diameter.", "Tin1"},
      // Of the two weighed against each other, the one typed last is named.
      {"wall half the diameter, diameter typed last", {{"Tin1", "30"}, {"Din1", "60"}},
       "Fatal Error - Row 1 Pipe OD: the wall must be less than half the outside diameter.", "Din1"},
      {"huge diameter", {{"Din1", "HUGE"}, {"Tin1", "3"}},
       "Fatal Error - Row 1 Pipe OD: value out of range (0, or 1 <= value <= 5000 mm).", "Din1"},
  };
  for (const C& c : cases) {
    open("si");
    click("Command2");
    common();
    for (const auto& [f, v] : c.rows) type(f, QLatin1String(v) == QLatin1String("HUGE") ? huge() : QString::fromLatin1(v));
    const QString before = kit::printer().lastOutput();
    click("Comexec");
    ASSERT_EQ(texts().size(), 1u) << c.name;
    EXPECT_EQ(texts().back(), c.message) << c.name;
    EXPECT_EQ(testkit::messages().back().icon, kit::MsgIcon::Critical);
    EXPECT_EQ(focusName(), c.focus) << c.name;
    EXPECT_EQ(kit::printer().lastOutput(), before) << c.name;
    for (const char* l : {"spanp", "spanpc", "spanpi", "spanpic"}) {
      const QString t = out(l);
      EXPECT_FALSE(t.contains("inf", Qt::CaseInsensitive) || t.contains("nan", Qt::CaseInsensitive)) << c.name;
    }
    TearDown();
  }
}

// No diameter, allowance or thickness of the chart is negative: a minus sign
// typed is refused at its key, naming the field, and the field keeps what it
// held (a negative row diameter gave roots of negative numbers).
TEST_F(SpanWindow, MinusSignIsRefusedAtItsKeyNamingTheField) {
  open("si");
  click("Command2");
  // The band in the window's units, as every other refusal of the box.
  for (const auto& [f, refusal] :
       {std::pair{"Din1", "Row 1 Pipe OD (0, or 1 <= value <= 5000 mm)"}, {"corin", "Corrosion Allw. (0 <= value <= 25 mm)"},
        {"insulthkin", "Insulation Thickness (0, or 1 <= value <= 600 mm)"},
        {"cladthkin", "Cladding Thickness (0 <= value <= 25 mm)"}}) {
    SCOPED_TRACE(f);
    testkit::resetMessages();
    type(f, "-");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts().back(), QStringLiteral("Invalid (-ve) Data Entry - %1.").arg(QLatin1String(refusal)));
    EXPECT_EQ(text(f), "");
  }
}

// Refused input: a message or a result, never Inf or NaN on screen.
TEST_F(SpanWindow, RefusedInput) {
  struct C {
    const char* field;
    const char* typed;
    const char* stays;    // the field's text afterwards
    const char* message;  // the last message after Execute ("" none beyond the print question)
    const char* focus;
  };
  const char* const noDensity = "Fatal Error - Pipe Density: enter a value greater than 0.";
  const C cases[] = {
      {"corin", "0a", "0", "", ""},                // the letter refused on typing; 0 passes
      {"pipedensin", "", "", noDensity, "pipedensin"},
      {"pipedensin", "0", "0", noDensity, "pipedensin"},
      {"dimlin", "0", "0", "", ""},
      {"dimbin", "0", "0", "Fatal Error - Suppt. Contact Width: enter a value greater than 0.", "dimbin"},
      {"deflin", "0", "0", "Fatal Error - Max Mid-span Defl.: enter a value greater than 0.", "deflin"},
      {"stressin", "HUGE", "HUGE", "Fatal Error - Allowable Stress Sh: value out of range (1 <= value <= 380 MPa).",
       "stressin"},
      {"modin", "HUGE", "HUGE",
       "Fatal Error - Young's Modulus Eh: value out of range (250 <= value <= 450000 MPa).", "modin"},
      // A steel modulus typed ten times over.
      {"modin", "2030000", "2030000", "Fatal Error - Young's Modulus Eh: value out of range (250 <= value <= 450000 MPa).",
       "modin"},
      {"pipedensin", "78500000", "78500000",
       "Fatal Error - Pipe Density: value out of range (0, or 900 <= value <= 20000 kg/m3).", "pipedensin"},
      // No tolerance is negative: the minus sign is refused at its key and the
      // field keeps what it held.
      {"tolin", "-", "12.5", "", ""},
      // The tolerance is in percent: a fraction typed for it is told so; 0 is
      // none and whole percents are taken.
      {"tolin", "0.125", "0.125",
       "Fatal Error - Tolerance: value out of range (0, or 0.25 <= value <= 50). The tolerance is in percent: 12.5 % "
       "is typed 12.5, not 0.125; a tolerance under 0.25 % is typed 0.25, on the safe side.",
       "tolin"},
      {"tolin", "0", "0", "", ""},
      {"tolin", "0.5", "0.5", "", ""},
      {"tolin", "8", "8", "", ""},
  };
  for (const C& c : cases) {
    open("si");
    click("Command2");
    common();
    typeAll({{"Din1", "168.3"}, {"Tin1", "7.11"}});
    auto typed = [](const char* t) { return QLatin1String(t) == QLatin1String("HUGE") ? huge() : QString::fromLatin1(t); };
    type(c.field, typed(c.typed));
    EXPECT_EQ(text(c.field), typed(c.stays)) << c.field << " " << c.typed;
    testkit::resetMessages();
    testkit::answerNext(kit::MsgAnswer::Cancel);
    click("Comexec");
    ASSERT_FALSE(texts().empty());
    if (*c.message) {
      EXPECT_EQ(texts().back(), c.message) << c.field << " " << c.typed;
      EXPECT_EQ(focusName(), c.focus);
    } else {
      EXPECT_EQ(texts().back(), "Results will be saved as a PDF file") << c.field << " " << c.typed;
      for (const char* l : {"spanp", "spanpc", "spanpi", "spanpic", "wgtnew"}) {
        bool ok = false;
        const double v = out(l).toDouble(&ok);
        EXPECT_TRUE(ok && std::isfinite(v)) << c.field << " " << l << " " << out(l).toStdString();
      }
    }
    TearDown();
  }
}

// The golden sloping line typed in, both questions; the mends on a stop. A
// screen reader running before Execute is told the spans and slopes of the
// line with its insulation at each Execute, then the warning on spans for a
// given slope where it shows.
TEST_F(SpanWindow, GoldenSlopingLineTyped) {
  openGoldenSlopingLine();
  testkit::ScreenReader reader(w);
  // The spans and slopes of the line with its insulation, at each Execute.
  testkit::expectToldAtEachRun(reader, [this] { click("Comexec"); },
                               {QStringLiteral("Pipe + Insulation Simply Supported Max Span 5.542 m Pipe + Insulation "
                                               "Simply Supported Slope 0.144 m per 100m Pipe + Insulation Fixed Ends "
                                               "Max Span 8.287 m Pipe + Insulation Fixed Ends Slope 0.093 m per 100m")});
  EXPECT_TRUE(texts().empty());
  EXPECT_TRUE(shown("Frame9"));
  EXPECT_EQ(lbl("Frame9"), "Required Slope for Max Allowed Spans:");
  for (const auto& [l, t] :
       {std::pair{"slwtmin", "4.721"}, {"Label68", "28.264"}, {"Label69", "5.941"}, {"slspanpos", "5.813"},
        {"slspanpis", "5.542"}, {"slpos", "0.138"}, {"slpis", "0.144"}, {"slspanpof", "8.692"},
        {"slspanpif", "8.287"}, {"slpof", "0.089"}, {"slpif", "0.093"}}) {
    EXPECT_EQ(lbl(l), t) << l;
  }
  EXPECT_FALSE(shown("Label90"));
  EXPECT_EQ(out("spanp"), "8.6923");  // spanout holds the fixed-end run
  // Any change hides the panel.
  type("tolin", "12.5");
  EXPECT_FALSE(shown("Frame9"));

  choose("Option2");
  click("Comexec");
  EXPECT_EQ(texts().back(), "Fatal Error - User Specified Slope: enter a value greater than 0.");
  EXPECT_EQ(focusName(), "slope");
  type("slope", "0.5");
  testkit::resetMessages();
  testkit::expectToldAtEachRun(reader, [this] { click("Comexec"); },
                               {QStringLiteral("Pipe + Insulation Simply Supported Max Span 8.386 m Pipe + Insulation "
                                               "Fixed Ends Max Span 14.504 m"),
                                QStringLiteral("SLOPE SPANS MAY EXCEED MAX NORMAL SPAN !")});
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(lbl("Frame9"), "Maximum Span for Defined slope:");
  for (const auto& [l, t] : {std::pair{"slspanpos", "8.937"}, {"slspanpof", "15.456"}, {"slspanpis", "8.386"},
                             {"slspanpif", "14.504"}}) {
    EXPECT_EQ(lbl(l), t) << l;
  }
  EXPECT_TRUE(shown("Label90"));
  EXPECT_FALSE(shown("slpos"));

  // A wall the tolerance and corrosion eat: named with why, the cursor in
  // it; the panel stays hidden.
  typeAll({{"slwt", "4"}, {"tolin", "0"}, {"corin", "4"}});
  click("Comexec");
  EXPECT_EQ(texts().back(), "Fatal Error - Wall Thickness: calculated minimum wall is <= 0 (0 mm): the mill "
                            "tolerance (0 %) and the corrosion allowance (4 mm) take the whole wall of 4 mm;"
                            " the nominal wall is entered in mm.");
  EXPECT_EQ(focusName(), "slwt");
  EXPECT_FALSE(shown("Frame9"));
  // A wall typed in inches where the field is in mm (0.322 for 8.18 mm).
  typeAll({{"tolin", "12.5"}, {"corin", "1.5"}, {"slwt", "0.322"}});
  testkit::resetMessages();
  click("Comexec");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts().back(), "Fatal Error - Wall Thickness: calculated minimum wall is <= 0 (-1.21825 mm): the mill "
                            "tolerance (12.5 %) and the corrosion allowance (1.5 mm) take the whole wall of 0.322 mm; "
                            "the nominal wall is entered in mm.");
  EXPECT_EQ(focusName(), "slwt");
  EXPECT_FALSE(shown("Frame9"));
  EXPECT_TRUE(reader.told().isEmpty());
  // A wall of half the diameter is refused at the wall.
  typeAll({{"corin", "1"}, {"slwt", "84.15"}});
  click("Comexec");
  EXPECT_EQ(texts().back(), "Fatal Error - Wall Thickness: the wall must be less than half the outside diameter.");
  EXPECT_EQ(focusName(), "slwt");
  EXPECT_FALSE(shown("Frame9"));
  // The diameter typed after it is named: the one typed last.
  type("slpdo", "168.3");
  click("Comexec");
  EXPECT_EQ(texts().back(), "Fatal Error - Pipe Outside Diameter: the wall must be less than half the outside diameter.");
  EXPECT_EQ(focusName(), "slpdo");
  EXPECT_FALSE(shown("Frame9"));
}

// The golden sloping line (168.3 x 7.11 mm). A steel density typed as a
// specific gravity (7.85 for 7,850) made the spans 5.6 times real (1000^1/4);
// it and the other slips of a real density or modulus that no real pipe has
// are refused naming the field, and real values are taken: polyethylene
// (950 kg/m3, 1,000 MPa), a gas (1 kg/m3), 0 for no insulation or cladding.
// The spec, pipe, insulation and cladding names are printed beside the
// results: a change of any of them hides the results as a number does.
TEST_F(SpanWindow, ANameTypedAfterARunHidesTheResults) {
  openGoldenSlopingLine();
  for (const char* name : {"pipspec", "pipename", "insulname", "cladname"}) {
    SCOPED_TRACE(name);
    click("Comexec");
    ASSERT_TRUE(shown("Frame9"));
    type(name, "Renamed");
    EXPECT_FALSE(shown("Frame9"));
  }
}

TEST_F(SpanWindow, SlopingLineDensityAndModulusSlipsAreRefusedNamingTheField) {
  const char* const pipe = "Fatal Error - Pipe Density: value out of range (0, or 900 <= value <= 20000 kg/m3).";
  const char* const insulation =
      "Fatal Error - Insulation Density: value out of range (0, or 10 <= value <= 2500 kg/m3).";
  const char* const cladding = "Fatal Error - Cladding Density: value out of range (0, or 900 <= value <= 12000 kg/m3).";
  const char* const fluid = "Fatal Error - Fluid Density: value out of range (0 <= value <= 14000 kg/m3).";
  const char* const modulus = "Fatal Error - Young's Modulus Eh: value out of range (250 <= value <= 450000 MPa).";
  // Below the band: a metal's modulus in GPa, or a plastic's creep modulus
  // the band cannot tell from it; the refusal says so and what to do.
  const std::string modulusBelow =
      std::string(modulus) +
      " A plastic's long-term (creep) modulus below 250 MPa (0.036 x 10^6 psi), such as polyethylene's at 50 years "
      "(about 100 to 200 MPa), is outside what this window takes: it cannot be told from a metal's modulus in GPa "
      "typed as MPa. Take such a pipe's support spacing from its maker's tables.";
  const struct {
    const char* field;
    const char* typed;
    const char* message;  // "" where the line is calculated
  } cases[] = {
      {"pipedensin", "7.85", pipe},      {"pipedensin", "785", pipe},         {"pipedensin", "78500", pipe},
      {"pipedensin", "950", ""},         {"insuldensin", "0.14", insulation}, {"insuldensin", "14000", insulation},
      {"insuldensin", "0", ""},          {"claddensin", "2.7", cladding},     {"claddensin", "27000", cladding},
      {"claddensin", "0", ""},           {"liqdensin", "1000000", fluid},     {"liqdensin", "1", ""},
      {"modin", "203", modulusBelow.c_str()}, {"modin", "150", modulusBelow.c_str()},
      {"modin", "2030000", modulus},     {"modin", "1000", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.typed);
    openGoldenSlopingLine();
    typeAll({{c.field, c.typed}});
    testkit::resetMessages();
    click("Comexec");
    if (*c.message) {
      ASSERT_FALSE(texts().empty());
      EXPECT_EQ(texts().back(), c.message);
      EXPECT_EQ(focusName(), c.field);
      EXPECT_FALSE(shown("Frame9"));
    } else {
      EXPECT_TRUE(texts().empty()) << texts().back().toStdString();
      EXPECT_TRUE(shown("Frame9"));
    }
    TearDown();
  }
  // 7,850 kg/m3 gives the golden spans.
  openGoldenSlopingLine();
  click("Comexec");
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(lbl("slspanpos"), "5.813");
}

// The rows of the common properties of the golden cases, SI (common()) and
// English (commonEnglish()).
const testkit::SlipRow kSpanCommonSlipsSi[] = {
    {"pipedensin", testkit::kNowhere, "pipe materials 900 to 20,000 kg/m3"},
    {"corin", testkit::kTenth | testkit::kTenTimes, "0.15 mm; 15 mm"},
    {"tolin", testkit::kTenth, "1.25 % plate-rolled pipe; no tolerance of 125 %"},
    {"stressin", testkit::kTenth, "13.8 MPa: creep-range and plastic pipe allowables"},
    {"modin", testkit::kTenth, "20.3 GPa: GRP pipe"},
    {"liqdensin", testkit::kTenth | testkit::kTenTimes, "100 kg/m3 a dense gas; 10,000 kg/m3 a liquid metal"},
    {"insuldensin", testkit::kTenth | testkit::kTenTimes, "14 kg/m3 glass wool; 1,400 kg/m3 fireproofing"},
    {"insulthkin", testkit::kTenth | testkit::kTenTimes, "5 mm; 500 mm"},
    {"claddensin", testkit::kNowhere, "cladding 900 to 12,000 kg/m3"},
    {"cladthkin", testkit::kTenth | testkit::kTenTimes, "0.05 mm foil; 5 mm GRP"},
    {"dimlin", testkit::kTenth | testkit::kTenTimes, "10 mm; a 1 m saddle"},
    {"dimbin", testkit::kTenth | testkit::kTenTimes, "5 mm; 500 mm"},
    {"deflin", testkit::kTenth | testkit::kTenTimes, "0.25 mm; 25 mm"},
};
const testkit::SlipRow kSpanCommonSlipsEng[] = {
    {"pipedensin", testkit::kNowhere, "pipe materials 56 to 1,249 lb/ft3"},
    {"corin", testkit::kTenth | testkit::kTenTimes, "0.006 in.; 0.625 in. (16 mm)"},
    {"tolin", testkit::kTenth, "1.25 % plate-rolled pipe; no tolerance of 125 %"},
    {"stressin", testkit::kTenth, "2,000 psi: creep-range and plastic pipe allowables"},
    {"modin", testkit::kTenth, "2.95 x 10^6 psi: GRP pipe"},
    {"liqdensin", testkit::kTenth | testkit::kTenTimes, "6.24 lb/ft3 a dense gas; 624 lb/ft3 a liquid metal"},
    {"insuldensin", testkit::kTenth | testkit::kTenTimes, "0.87 lb/ft3 glass wool; 87 lb/ft3 fireproofing"},
    {"insulthkin", testkit::kTenth | testkit::kTenTimes, "0.2 in.; 20 in."},
    {"claddensin", testkit::kNowhere, "cladding 56 to 749 lb/ft3"},
    {"cladthkin", testkit::kTenth | testkit::kTenTimes, "0.002 in. foil; 0.2 in. GRP"},
    {"dimlin", testkit::kTenth | testkit::kTenTimes, "0.4 in.; a 40 in. saddle"},
    {"dimbin", testkit::kTenth | testkit::kTenTimes, "0.2 in.; 20 in."},
    {"deflin", testkit::kTenth | testkit::kTenTimes, "0.01 in.; 1 in."},
};

// Every numeric field of the golden SI sloping line typed at a tenth, ten
// times and a thousand times its worked value: where no real design lies the
// slip is refused naming the field; where one does (plastic pipe included:
// the window serves it), the field's band takes it.
TEST_F(SpanWindow, SlipsOfTheSiSlopingLineAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  open("si");
  click("Command3");
  std::vector<SlipRow> rows(std::begin(kSpanCommonSlipsSi), std::end(kSpanCommonSlipsSi));
  rows.push_back({"slpdo", kTenth | kTenTimes, "17 mm tube; 1.7 m pipe"});
  rows.push_back({"slwt", kTenth | kTenTimes, "0.7 mm tube; 71 mm Chapter IX wall; 7.1 m is more than half the diameter"});
  {
    const testkit::SlipCase slips{w, true, [this] { goldenSlopingLine(); }, [this] { click("Comexec"); }};
    testkit::checkSlips(slips, rows);
  }
}

// The English golden sloping line, the SI one for a user's slope (Option2:
// the slope instead of the contact and deflection fields), and the span
// chart's golden row (nominal size, diameter, wall) in both systems. Each
// numeric field shown is slipped; plastic pipe stays taken.
TEST_F(SpanWindow, SlipsOfTheOtherWorkedCasesAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  struct SpanSlipCase {
    const char* name;
    const char* units;
    const char* kind;      // the kind's button
    const char* question;  // the sloping line's option, or nullptr
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<SlipRow> rows;
  };
  const std::vector<SlipRow> chartSi = {
      {"Pin1", kTenth | kTenTimes, "NPS 1/2 typed 0.6; NPS 60; no NPS 6,000"},
      {"Din1", kTenth | kTenTimes, "17 mm tube; 1.7 m pipe; no pipe of 168 m"},
      {"Tin1", kTenth | kTenTimes, "0.7 mm tube; 71 mm Chapter IX wall; 7.1 m is more than half the diameter"},
  };
  const std::vector<SlipRow> chartEng = {
      {"Pin1", kTenth | kTenTimes, "NPS 1/2 typed 0.6; NPS 60; no NPS 6,000"},
      {"Din1", kTenth | kTenTimes, "0.66 in. tube; 66 in. pipe; no pipe of 552 ft"},
      {"Tin1", kTenth | kTenTimes, "0.028 in. tube; 2.8 in. heavy wall; 280 in. is more than half the diameter"},
  };
  const std::vector<SlipRow> slopingEng = {
      {"slpdo", kTenth | kTenTimes, "0.66 in. tube; 66 in. pipe; no pipe of 552 ft"},
      {"slwt", kTenth | kTenTimes, "0.028 in. tube; 2.8 in. heavy wall; 280 in. is more than half the diameter"},
  };
  const std::vector<SlipRow> slopingSi = {
      {"slpdo", kTenth | kTenTimes, "17 mm tube; 1.7 m pipe"},
      {"slwt", kTenth | kTenTimes, "0.7 mm tube; 71 mm Chapter IX wall; 7.1 m is more than half the diameter"},
      {"slope", kTenth | kTenTimes, "0.05 m per 100 m; 5 m per 100 m; no slope of 500 per 100"},
  };
  const auto with = [](std::span<const SlipRow> common, const std::vector<SlipRow>& own) {
    std::vector<SlipRow> rows(common.begin(), common.end());
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
  };
  const SpanSlipCase cases[] = {
      {"English sloping line", "eng", "Command3", nullptr, {{"slpdo", "6.625"}, {"slwt", "0.28"}},
       with(kSpanCommonSlipsEng, slopingEng)},
      {"SI sloping line, a slope given", "si", "Command3", "Option2",
       {{"slpdo", "168.3"}, {"slwt", "7.11"}, {"slope", "0.5"}}, with(kSpanCommonSlipsSi, slopingSi)},
      {"SI span chart", "si", "Command2", nullptr, {{"Pin1", "6"}, {"Din1", "168.3"}, {"Tin1", "7.11"}},
       with(kSpanCommonSlipsSi, chartSi)},
      {"English span chart", "eng", "Command2", nullptr, {{"Pin1", "6"}, {"Din1", "6.625"}, {"Tin1", "0.28"}},
       with(kSpanCommonSlipsEng, chartEng)},
  };
  for (const SpanSlipCase& c : cases) {
    SCOPED_TRACE(c.name);
    const bool si = QLatin1String(c.units) == QLatin1String("si");
    open(c.units);
    click(c.kind);
    // The common properties typed as the first question shows them all; the
    // question asked then hides those it does not use.
    const auto typeWorked = [&] {
      if (c.question) choose("Option1");
      si ? common() : commonEnglish();
      if (c.question) choose(c.question);
      for (const auto& [f, v] : c.typed) type(f, QString::fromLatin1(v));
    };
    typeWorked();
    // The fields the question hides are neither checked nor slipped.
    std::vector<SlipRow> rows;
    for (const SlipRow& r : c.rows)
      if (shown(r.field)) rows.push_back(r);
    {
      const testkit::SlipCase slips{w, si, typeWorked, [this] { click("Comexec"); }};
      testkit::checkSlips(slips, rows);
    }
    TearDown();
  }
}

// The SI span chart row (NPS 6, 168.3 x 7.11 mm) with a creep-range
// allowable, Sh = 60 MPa: typed ten times over (600 MPa) the span came out
// 29 % longer. It is refused naming the field (no table lists an allowable
// above 380 MPa); its tenth, 6 MPa, is a real allowable (near 815 C, or a
// plastic pipe's) and is taken.
TEST_F(SpanWindow, ACreepRangeAllowableTypedTenTimesOverIsRefused) {
  using namespace testkit;
  open("si");
  click("Command2");
  const auto typeWorked = [this] {
    common();
    typeAll({{"stressin", "60"}, {"Pin1", "6"}, {"Din1", "168.3"}, {"Tin1", "7.11"}});
  };
  std::vector<SlipRow> rows(std::begin(kSpanCommonSlipsSi), std::end(kSpanCommonSlipsSi));
  for (SlipRow& r : rows)
    if (QLatin1String(r.field) == QLatin1String("stressin"))
      r = {"stressin", kTenth, "6 MPa near 815 C or of plastic pipe; no allowable of 600 MPa"};
  for (const SlipRow& r :
       {SlipRow{"Pin1", kTenth | kTenTimes, "NPS 1/2 typed 0.6; NPS 60; no NPS 6,000"},
        {"Din1", kTenth | kTenTimes, "17 mm tube; 1.7 m pipe; no pipe of 168 m"},
        {"Tin1", kTenth | kTenTimes, "0.7 mm tube; 71 mm Chapter IX wall; 7.1 m is more than half the diameter"}})
    rows.push_back(r);
  typeWorked();
  std::erase_if(rows, [this](const SlipRow& r) { return !shown(r.field); });
  {
    const testkit::SlipCase slips{w, true, typeWorked, [this] { click("Comexec"); }};
    testkit::checkSlips(slips, rows);
  }
}

// A row's nominal size is held to the pipe sizes: NPS 1/8 to NPS 60 and the
// large mains (NPS 144) are taken; NPS 6 typed a thousand times over is
// refused naming the row's field, the cursor in it.
TEST_F(SpanWindow, NominalSizeTakesEveryPipeSizeAndRefusesAThousandTimesOver) {
  open("si");
  click("Command2");
  common();
  for (const char* size : {"0.125", "60", "144"}) {
    SCOPED_TRACE(size);
    type("Pin1", QString::fromLatin1(size));
    const auto refused = kit::checkFieldRange(field("Pin1"), true);
    EXPECT_FALSE(refused.has_value()) << refused->message.toStdString();
  }
  typeAll({{"Pin1", "6000"}, {"Din1", "168.3"}, {"Tin1", "7.11"}});
  testkit::resetMessages();
  click("Comexec");
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(texts().back(), "Fatal Error - Row 1 Nom. Pipe: value out of range (0, or 0.0393701 <= value <= 196.85 in.).");
  EXPECT_EQ(focusName(), "Pin1");
}

TEST_F(SpanWindow, HelpCardViews) {
  open("si");
  click("Command4");
  auto* h = kit::Forms::find<Spanhelp>();
  ASSERT_TRUE(h && h->isVisible());
  EXPECT_FALSE(h->Frame1->isVisible());
  testkit::click(h->Command3);
  EXPECT_TRUE(h->Frame1->isVisible());
  testkit::click(h->Command1);
  EXPECT_FALSE(h->isVisible());
  click("Command4");
  EXPECT_TRUE(h->Frame1->isVisible());  // shown again as it was left
  testkit::click(h->Command2);
  EXPECT_FALSE(h->Frame1->isVisible());
  EXPECT_TRUE(h->isVisible());
}

TEST_F(SpanWindow, QuitQuestion) {
  open("si");
  click("Command2");
  type("corin", "3");
  click("Command4");
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(text("corin"), "3");
  testkit::answerNext(kit::MsgAnswer::Ok);
  w->close();
  testkit::flushDeletes();
  for (const char* n : {"spanchart", "Spanhelp"}) EXPECT_EQ(kit::Forms::find(QString::fromLatin1(n)), nullptr) << n;
  w = nullptr;
}

}  // namespace

namespace {

// The captions that were cut off or sat on a frame border: each option's
// caption fits the room its style leaves beside the mark, and "See Help"
// stands inside the "End Conditions" frame's contents, below its border.
TEST_F(SpanWindow, UnitAndEndConditionCaptionsFit) {
  for (const char* units : {"si", "eng"}) {
    open(units);
    for (const char* n : {"Optsi", "Opteng"}) {
      auto* b = kit::control<QRadioButton>(w, n);
      QStyleOptionButton o;
      o.initFrom(b);
      o.text = b->text();
      const QRect room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
      EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), room.width()) << n;
      const QRect inside = b->parentWidget()->contentsRect();
      EXPECT_GE(b->geometry().left(), inside.left()) << n;
      EXPECT_LE(b->geometry().right(), inside.right()) << n;
    }
    auto* frame = kit::control<QGroupBox>(w, "Frame6");
    auto* help = kit::control<QLabel>(w, "Label3");
    EXPECT_EQ(help->text(), "See Help");
    EXPECT_TRUE(frame->contentsRect().contains(help->geometry()));
    EXPECT_LE(help->fontMetrics().horizontalAdvance(help->text()), help->contentsRect().width());
    EXPECT_LE(help->fontMetrics().height(), help->contentsRect().height());
    // Clear of the option below it.
    EXPECT_LE(help->geometry().bottom(), kit::control<QWidget>(w, "Optsim")->geometry().top());
    TearDown();
  }
}

// Each mode in both unit systems, the results panel, both help views.
TEST_F(SpanWindow, ModesAndHelpPictures) {
  for (const char* units : {"si", "eng"}) {
    const QString u = QString::fromLatin1(units);
    open(units);
    click("Command2");
    click("Command1");
    testkit::savePng(w, "spanchart_chart_" + u);
    EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
    click("Command3");
    if (u == "si") {
      common();
    } else {
      commonEnglish();
    }
    typeAll({{"slpdo", u == "si" ? "168.3" : "6.625"}, {"slwt", u == "si" ? "7.11" : "0.28"}});
    click("Comexec");
    testkit::savePng(w, "spanchart_slope1_" + u);
    EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
    choose("Option2");
    type("slope", "0.5");
    click("Comexec");
    testkit::savePng(w, "spanchart_slope2_" + u);
    EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
    TearDown();
  }
  open("si");
  click("Command4");
  auto* h = kit::Forms::find<Spanhelp>();
  testkit::savePng(h, "spanhelp_texts");
  EXPECT_TRUE(testkit::cutOffLabels(h).isEmpty()) << testkit::cutOffLabels(h).join(", ").toStdString();
  testkit::click(h->Command3);
  testkit::savePng(h, "spanhelp_diagrams");
}

}  // namespace
// A sloping line at the ends of the bands is accepted and what it gives fits
// its captions: a pipe weight of 78461278.310 kg/m (25,000 kg/m3, 1 km pipe)
// was cut off. At the bands' ends now (5 m pipe with a 200 mm wall,
// 20,000 kg/m3) it is 20 x pi/4 (5000^2 - 4600^2) 1e-6 t/m = 60,319 kg/m,
// shown as 6.03E+04.
TEST_F(SpanWindow, ExtremeAcceptedSlopeFitsItsCaptions) {
  open("si");
  click("Command3");
  common();
  typeAll({{"slpdo", "5000"}, {"slwt", "200"}, {"pipedensin", "20000"}, {"liqdensin", "14000"},
           {"stressin", "380"}, {"modin", "450000"}, {"deflin", "300"}});
  click("Comexec");
  EXPECT_TRUE(texts().empty()) << texts().back().toStdString();
  EXPECT_TRUE(shown("Frame9"));
  EXPECT_EQ(lbl("Label68"), "6.03E+04");
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
}
