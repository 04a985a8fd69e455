// What a screen reader hears of values, frames and windows: a number with
// what it is and its unit, read from the captions around it as they show
// now; a frame by its own caption; Escape closing a window that holds nothing
// typed.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "kit/ui/accessible.h"
#include "kit/ui/builder.h"
#include "kit/twips.h"
#include "kit/ui/control.h"
#include "kit/ui/fold.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

using kit::Kind;

class HeardProbe : public kit::Form {
 public:
  static constexpr const char* kName = "a11yprobe";
  HeardProbe() : kit::Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Probe"));
    resize(700, 400);
  }
};

QString describedAs(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Description) : QString();
}

QLabel* valueLabel(QWidget* window, const char* name) { return kit::control<QLabel>(window, name); }

TEST(ValueWords, NumbersAndUnitsAsTheyShow) {
  struct Case {
    const char* text;
    bool number, unit;
  } const cases[] = {
      {" 9.7596", true, false},  {"-12", true, false},      {"1.5E+04", true, false}, {" 3.525 e+3", true, false},
      {"85 %", true, false},     {".266", true, false},     {"12,500.5", true, false}, {"0.00", true, false},
      {"mm", false, true},       {"(in.)", false, true},    {"Bar G.", false, true},  {"N/mm2", false, true},
      {"lb.ft", false, true},    {"in.4", false, true},     {"deg C.", false, true},  {"MPa.", false, true},
      {"N", false, true},        {"A", false, false},       {"C", false, false},      {"Hub Stress", false, false},
      {"b0 =", false, false},    {"not in table", false, false}, {"OK", false, false}, {"", false, false},
      {"4.3.11.4c", false, false}, {"1e308x", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(kit::showsNumber(QString::fromUtf8(c.text)), c.number);
    EXPECT_EQ(kit::looksLikeUnit(QString::fromUtf8(c.text)), c.unit);
  }
}

// A results table as the windows lay them out: row captions, one heading
// label over several columns, a unit row under it, values; a prompt with its
// value and a unit beside it; a caption over two labels side by side.
class ValueTable : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::build(&w, {
        {"Frame2", Kind::Frame, "Calculated Results:", 0, 0, 9000, 5000},
        {"Label61", Kind::Label, "Bolt-up:        Allw.            %Allw. ", 1560, 360, 0, 255,
         {.in = "Frame2", .toText = true}},
        {"Label74", Kind::Label, " psi               psi", 1560, 600, 0, 255, {.in = "Frame2", .toText = true}},
        {"Label46", Kind::Label, "Hub Stress", 120, 960, 1400, 255, {.in = "Frame2"}},
        {"Label47", Kind::Label, "Radial Stress", 120, 1200, 1400, 255, {.in = "Frame2"}},
        {"Label8", Kind::Label, "Axial Stress", 120, 1560, 1400, 255, {.in = "Frame2"}},
        {"Label52", Kind::Label, "(at g0 end)", 1560, 1560, 1300, 255, {.in = "Frame2"}},
        {"lblaxstr", Kind::Label, "", 4080, 1560, 840, 255, {.in = "Frame2"}},
        {"Label3", Kind::Label, "G  =", 120, 2000, 0, 255, {.in = "Frame2", .toText = true}},
        {"Lblggas", Kind::Label, "", 600, 2000, 1080, 255, {.in = "Frame2"}},
        {"Label62", Kind::Label, "", 1700, 2000, 500, 255, {.in = "Frame2"}},
        {"Label99", Kind::Label, "Pipe Inertia Ip", 120, 2400, 1500, 255, {.in = "Frame2", .prompts = "Label9"}},
        {"Label9", Kind::Label, "", 1700, 2400, 1000, 255, {.in = "Frame2"}},
        {"Label10", Kind::Label, "cm4", 2800, 2400, 500, 255, {.in = "Frame2"}},
        {"sig", Kind::Label, "σ", 1860, 2800, 150, 240, {.in = "Frame2"}},
        {"cp", Kind::Label, "Cp", 2010, 2800, 400, 240, {.in = "Frame2"}},
        {"Label160", Kind::Label, "At hanger loc.", 120, 3040, 1400, 240, {.in = "Frame2"}},
        {"Label142", Kind::Label, "", 1560, 3040, 960, 240, {.in = "Frame2"}},
        {"Label141", Kind::Label, "", 2580, 3040, 960, 240, {.in = "Frame2"}},
        {"Label170", Kind::Label, "", 6000, 3600, 900, 240, {.in = "Frame2"}},
        {"Label171", Kind::Label, "", 7100, 3600, 900, 240, {.in = "Frame2", .accessible = "Sum of areas"}},
    });
    const char* cells[][3] = {{"lblshatm", "Lblhallc", "Label64"}, {"lblsratm", "Lblrallc", "Label65"}};
    const double cols[] = {1560, 2400, 3360}, widths[] = {840, 900, 700}, tops[] = {960, 1200};
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c)
        kit::build(control<QWidget>("Frame2"), {cells[r][c], Kind::Label, "", cols[c], tops[r], widths[c], 255});
    for (const char* n : {"lblshatm", "Lblhallc", "lblsratm", "Lblrallc", "lblaxstr", "Lblggas", "Label9", "Label142",
                          "Label141", "Label170", "Label171"})
      valueLabel(&w, n)->setText(QStringLiteral(" 9.7596"));
    valueLabel(&w, "Label64")->setText(QStringLiteral("85 %"));
    valueLabel(&w, "Label65")->setText(QStringLiteral("101 %"));
    w.show();
  }
  template <class T>
  T* control(const char* name) { return kit::control<T>(&w, name); }
  HeardProbe w;
};

TEST_F(ValueTable, EachValueIsDescribedByItsRowColumnAndUnit) {
  struct Case {
    const char* value;
    const char* said;
  } const cases[] = {
      {"lblshatm", "Hub Stress Bolt-up, psi"},
      {"Lblhallc", "Hub Stress Allw., psi"},
      {"Label64", "Hub Stress %Allw."},
      {"lblsratm", "Radial Stress Bolt-up, psi"},
      {"Lblrallc", "Radial Stress Allw., psi"},
      // A caption and its note to the left read together.
      {"lblaxstr", "Axial Stress (at g0 end)"},
      // A prompt is said without the "=" that leads to its value.
      {"Lblggas", "G"},
      {"Label9", "Pipe Inertia Ip, cm4"},
      // A heading set as two labels side by side reads as one.
      {"Label142", "At hanger loc. σCp"},
      // Nothing around it: the window's own words, else nothing.
      {"Label171", "Sum of areas"},
      {"Label170", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(describedAs(valueLabel(&w, c.value)), QString::fromUtf8(c.said));
  }
  // The value is still heard as it shows.
  EXPECT_EQ(kit::heardText(valueLabel(&w, "Label9")), QStringLiteral("9.7596 Pipe Inertia Ip, cm4"));
}

TEST_F(ValueTable, TheDescriptionFollowsTheUnitAndCaptionsShownNow) {
  // The unit label of a value beside its prompt is written after Execute.
  EXPECT_EQ(describedAs(valueLabel(&w, "Lblggas")), QStringLiteral("G"));
  valueLabel(&w, "Label62")->setText(QStringLiteral("in."));
  EXPECT_EQ(describedAs(valueLabel(&w, "Lblggas")), QStringLiteral("G, in."));
  valueLabel(&w, "Label62")->setText(QStringLiteral("mm"));
  EXPECT_EQ(describedAs(valueLabel(&w, "Lblggas")), QStringLiteral("G, mm"));
  valueLabel(&w, "Label74")->setText(QStringLiteral(" MPa               MPa"));
  EXPECT_EQ(describedAs(valueLabel(&w, "Lblhallc")), QStringLiteral("Hub Stress Allw., MPa"));
  valueLabel(&w, "Label99")->setText(QStringLiteral("Pipe Modulus Zp"));
  valueLabel(&w, "Label10")->setText(QStringLiteral("cm3"));
  EXPECT_EQ(describedAs(valueLabel(&w, "Label9")), QStringLiteral("Pipe Modulus Zp, cm3"));
  // A label that does not show a number keeps what the window gave it.
  valueLabel(&w, "Label171")->setText(QStringLiteral("not in table"));
  EXPECT_EQ(describedAs(valueLabel(&w, "Label171")), QStringLiteral("Sum of areas"));
  // A hidden caption is not read.
  valueLabel(&w, "Label46")->hide();
  EXPECT_EQ(describedAs(valueLabel(&w, "lblshatm")), QStringLiteral("Bolt-up, MPa"));
}

// A table drawn as one rich-text label is read row by row, each value after
// its column heading, not as one run of numbers.
TEST(TableLabelHeard, RowByRowWithItsHeadings) {
  HeardProbe w;
  auto* table = kit::build<QLabel>(&w, {"Table6", Kind::Label, "", 120, 120, 5000, 3000});
  table->setTextFormat(Qt::RichText);
  table->setText(QStringLiteral("<p><b>UNC</b></p><table><tr><th>Size</th><th>TPI</th><th>Root in2</th></tr>"
                                "<tr><td>1/2</td><td>13</td><td>0.126</td></tr>"
                                "<tr><td>9/16</td><td>12</td><td>0.162</td></tr></table>"));
  w.show();
  EXPECT_EQ(describedAs(table), "Size 1/2, TPI 13, Root in2 0.126; Size 9/16, TPI 12, Root in2 0.162");
  EXPECT_TRUE(testkit::unheardControls(&w).isEmpty()) << testkit::unheardControls(&w).join('\n').toStdString();
}

// Qt names a control inside a frame by the frame's title: a frame in a frame
// was heard by the outer one's caption.
TEST(FramesHeard, EachFrameByItsOwnCaption) {
  HeardProbe w;
  kit::build(&w, {
      {"Frame3", Kind::Frame, "Tolerances", 0, 0, 3000, 3000},
      {"Frame4", Kind::Frame, "Header ", 120, 1000, 1335, 900, {.in = "Frame3"}},
      {"Frame5", Kind::Frame, "&Branch", 120, 1960, 1335, 900, {.in = "Frame3"}},
  });
  w.show();
  const auto name = [&](const char* n) {
    return QAccessible::queryAccessibleInterface(kit::control<QGroupBox>(&w, n))->text(QAccessible::Name);
  };
  EXPECT_EQ(name("Frame3"), "Tolerances");
  EXPECT_EQ(name("Frame4"), "Header");
  EXPECT_EQ(name("Frame5"), "Branch");
  EXPECT_TRUE(testkit::unheardControls(&w).isEmpty()) << testkit::unheardControls(&w).join('\n').toStdString();
  // A frame the window re-captions is heard by its new caption.
  kit::control<QGroupBox>(&w, "Frame4")->setTitle(QStringLiteral("Run"));
  kit::settleAccessibleNames(&w);
  EXPECT_EQ(name("Frame4"), "Run");
}

TEST(WalkChecks, ABareNumberAFrameByAnotherCaptionAndATabStopOutOfSightAreFound) {
  HeardProbe w;
  kit::build(&w, {
      {"Frame1", Kind::Frame, "Outer", 0, 0, 3000, 1500},
      {"Frame2", Kind::Frame, "Inner", 120, 300, 2000, 900, {.in = "Frame1"}},
      {"Label1", Kind::Label, " 9.7596", 120, 300, 900, 255, {.in = "Frame2"}},
      {"Text1", Kind::Field, "", 2400, 300, 2000, 285, {.in = "Frame1", .accessible = "Clipped field"}},
      {"Text2", Kind::Field, "", 20000, 300, 1000, 285, {.accessible = "Outside field"}},
  });
  w.show();
  kit::control<QGroupBox>(&w, "Frame2")->setAccessibleName(QStringLiteral("Outer"));
  const QStringList unheard = testkit::unheardControls(&w);
  EXPECT_TRUE(unheard.filter("Label1").size() == 1 && unheard.filter("Frame2").size() == 1)
      << unheard.join('\n').toStdString();
  const QStringList hidden = testkit::tabStopsOutOfSight(&w);
  EXPECT_EQ(hidden.size(), 2) << hidden.join('\n').toStdString();
  EXPECT_EQ(hidden.filter("Text1").size(), 1);
  EXPECT_EQ(hidden.filter("Text2").size(), 1);
}

// A folded frame hides what it clips and shows it again when it opens; a
// control the window hid itself stays hidden.
TEST(FoldFrame, HidesWhatItClipsAndShowsItAgain) {
  HeardProbe w;
  kit::build(&w, {
      {"Frame3", Kind::Frame, "Tolerances", 0, 0, 3000, 3255},
      {"Command4", Kind::Button, "Change", 120, 300, 700, 375, {.in = "Frame3"}},
      {"Frame4", Kind::Frame, "Header", 120, 1000, 1335, 900, {.in = "Frame3"}},
      {"Command3", Kind::Button, "ok", 480, 2900, 615, 300, {.in = "Frame3"}},
      {"Label9", Kind::Label, "Note", 480, 2000, 615, 255, {.in = "Frame3", .hidden = true}},
  });
  w.show();
  auto* frame = kit::control<QGroupBox>(&w, "Frame3");
  const auto shown = [&](const char* n) { return kit::control<QWidget>(&w, n)->isVisible(); };
  kit::foldFrame(frame, kit::twipsToPixelsY(975));
  EXPECT_EQ(frame->height(), kit::twipsToPixelsY(975));
  EXPECT_TRUE(shown("Command4"));
  EXPECT_FALSE(shown("Frame4"));
  EXPECT_FALSE(shown("Command3"));
  EXPECT_TRUE(testkit::tabStopsOutOfSight(&w).isEmpty()) << testkit::tabStopsOutOfSight(&w).join('\n').toStdString();
  kit::foldFrame(frame, kit::twipsToPixelsY(3255));
  EXPECT_TRUE(shown("Frame4"));
  EXPECT_TRUE(shown("Command3"));
  EXPECT_FALSE(shown("Label9"));
}

// Escape closes a window as a dialog where closing loses nothing typed.
TEST(EscapeCloses, AWindowWithoutAFieldToTypeInUnlessItSaysOtherwise) {
  struct Case {
    const char* what;
    bool field, readOnly;
    int says;  // -1: the rule; 0, 1: the window's own
    bool closes;
  } const cases[] = {
      {"help or results", false, false, -1, true},
      {"input window", true, false, -1, false},
      {"read-only display", true, true, -1, true},
      {"main menu", false, false, 0, false},
      {"look-up tool", true, false, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* f = kit::Forms::load(QStringLiteral("a11yescape"), [] { return new kit::Form(QString()); });
    ASSERT_NE(f, nullptr);
    f->resize(300, 200);
    if (c.field) {
      auto* e = kit::build<QLineEdit>(f, {"Text1", Kind::Field, "", 120, 120, 1200, 285, {.accessible = "Field"}});
      e->setReadOnly(c.readOnly);
    }
    if (c.says >= 0) f->setEscapeCloses(c.says == 1);
    f->show();
    testkit::pressKey(f, Qt::Key_Escape);
    testkit::flushDeletes();
    EXPECT_EQ(!kit::Forms::isLoaded(QStringLiteral("a11yescape")), c.closes);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

}  // namespace
