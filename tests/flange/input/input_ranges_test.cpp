// Every numeric cell of the flange design window held to its band of the one
// range table at Execute, through the real input path: the value typed (an
// exponent pasted), Execute clicked; the refusal names the cell, puts the
// cursor in it and leaves no results window.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <tuple>

#include "flange_fixture.h"
#include "kit/ui/fieldranges.h"

namespace {

class InputRanges : public FlangeWindow {
 protected:
  // The hand-checked NPS 4 class 150 weld neck, "Pressure" load case, under
  // the code clicked, the window on screen.
  void nps4(const char* units, const char* code) {
    open(units);
    asmePressureCase();
    // The same materials in SI units (GPa, MPa).
    if (QString::fromLatin1(units) == QLatin1String("si"))
      for (auto [c, v] : {std::pair{"Texte", "192.4"}, {"Textec", "202.7"}, {"Texty", "25.51"}, {"textbc", "172.4"},
                          {"Textbh", "172.4"}, {"Textfc", "137.9"}, {"Textfh", "120.7"}})
        put(c, QString::fromLatin1(v));
    w->show();
    testkit::click(w->option(QString::fromLatin1(code)));
    testkit::resetMessages();
  }
  // Typed key by key, an exponent too ("1e" stands on the way to "1e300").
  void enter(const char* cellName, const QString& entry) {
    QLineEdit* e = cell(cellName);
    testkit::type(e, entry);
    ASSERT_EQ(e->text(), entry);
  }
  void execute() {
    testkit::resetMessages();
    testkit::click(w->button(QStringLiteral("Commandexec")));
  }
  void expectRefused(const char* cellName, const QString& message) {
    ASSERT_EQ(texts().size(), 1u) << (texts().empty() ? std::string("no message") : texts()[0].toStdString());
    EXPECT_EQ(texts()[0].toStdString(), message.toStdString());
    EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
    EXPECT_EQ(w->focusWidget(), cell(cellName));
    EXPECT_EQ(w->proceed(), "no");
    EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
  }
};

struct Refusal {
  const char* units;
  const char* cell;
  const char* entry;
  const char* message;
};

// Values found accepted before (M, F, m, y of 1e300; L of 1e308 or -1; t of
// 1e308), each under VIII-1 and VIII-2, refused in the field's own unit.
// Bands: moment and force 1e9 N.m and N, m 10, y 400 MPa, flange dimensions
// 10 m (the table's unit factors give 737463126 lbf.ft, 224820143 lbf,
// 58015.2 psi, 393.7 in.).
class RangeRefusal : public InputRanges,
                     public testing::WithParamInterface<std::tuple<Refusal, const char*>> {};

TEST_P(RangeRefusal, NamesTheCellWithItsBandAndShowsNoResults) {
  const auto& [r, code] = GetParam();
  nps4(r.units, code);
  enter(r.cell, QString::fromLatin1(r.entry));
  execute();
  expectRefused(r.cell, QString::fromLatin1(r.message));
}

const Refusal kRefusals[] = {
    {"eng", "Textmo", "1e300", "Fatal Error - Moment: value out of range (-737463126 <= value <= 737463126 lbf.ft)."},
    {"eng", "Textfo", "-1e300",
     "Fatal Error - Axial Force: value out of range (-224820143 <= value <= 224820143 lbf)."},
    {"eng", "Textm", "1e300", "Fatal Error - Factor m: value out of range (0 <= value <= 10)."},
    {"eng", "Texty", "1e300", "Fatal Error - Factor y: value out of range (0 <= value <= 58015.2 psi)."},
    {"eng", "Textl", "1e308", "Fatal Error - L: value out of range (0 <= value <= 393.7 in.)."},
    {"eng", "Textl", "-1", "Fatal Error - L: value out of range (0 <= value <= 393.7 in.)."},
    {"eng", "Textt", "1e308", "Fatal Error - t: value out of range (0.1 <= value <= 393.7 in.)."},
    {"si", "Textmo", "1e300", "Fatal Error - Moment: value out of range (-1000000 <= value <= 1000000 kN.m)."},
    {"si", "Texty", "1e300", "Fatal Error - Factor y: value out of range (0 <= value <= 400 MPa)."},
    {"si", "Texte", "2000", "Fatal Error - E. hot: value out of range (45 <= value <= 450 GPa)."},
};
INSTANTIATE_TEST_SUITE_P(Flange, RangeRefusal,
                         testing::Combine(testing::ValuesIn(kRefusals), testing::Values("Optasme", "Optasme2")),
                         [](const auto& i) { return std::to_string(i.index); });

// An absurd or negative allowance is refused by a message naming it: below
// zero by its own check (cursor in ca), above the hub by the geometry check.
TEST_F(InputRanges, AbsurdAllowanceIsRefusedNamingIt) {
  const std::pair<const char*, const char*> rows[] = {
      {"-1", "Fatal Error - Corrosion allowance must not be negative."},
      {"1e300", "Incompatible geometry detected - corrosion allowance > g0"}};
  for (const auto& [typed, message] : rows) {
    SCOPED_TRACE(typed);
    nps4("eng", "Optasme");
    enter("Textca", QString::fromLatin1(typed));
    execute();
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].toStdString(), message);
    EXPECT_EQ(w->proceed(), "no");
    EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
  }
}

// A refused Execute after a good one closes the results it no longer matches.
TEST_F(InputRanges, RefusalClosesTheEarlierResults) {
  nps4("eng", "Optasme");
  execute();
  ASSERT_TRUE(texts().empty()) << texts()[0].toStdString();
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1"));
  enter("Textm", QStringLiteral("11"));
  execute();
  expectRefused("Textm", QStringLiteral("Fatal Error - Factor m: value out of range (0 <= value <= 10)."));
}

// The allowables are checked first among the window's own messages, and the
// message states the limit the program holds them to: the range table's
// allowable row, 690 MPa (100076 psi), not a million.
TEST_F(InputRanges, AnAllowableAboveItsBandIsRefusedWithTheRealLimit) {
  // The lower limit is the window's own check, 1 psi (0.00689475 MPa).
  const std::tuple<const char*, const char*, const char*> rows[] = {
      {"eng", "1000000", "1 <= value <= 100076 psi"},      {"eng", "100077", "1 <= value <= 100076 psi"},
      {"eng", "200000", "1 <= value <= 100076 psi"},       {"si", "1000000", "0.00689475 <= value <= 690 MPa"},
      {"si", "691", "0.00689475 <= value <= 690 MPa"},     {"si", "1100", "0.00689475 <= value <= 690 MPa"}};
  for (const auto& [units, typed, limit] : rows) {
    SCOPED_TRACE(testing::Message() << units << " " << typed);
    nps4(units, "Optasme");
    enter("Textfh", QString::fromLatin1(typed));
    execute();
    expectRefused("Textfh", QStringLiteral("Fatal Error - Flange allowable stress, operating: value out of range "
                                           "(%1).")
                                .arg(QString::fromLatin1(limit)));
    kit::Forms::unload(QStringLiteral("Flangeinput1"));
    testkit::flushDeletes();
  }
}

// THL is the sum of L, h, t and rf. A length its range refuses (1e308) has no
// sum: THL stays empty, never "1E+308", as it is typed and after Execute
// refuses it; mended, THL is the sum again.
TEST_F(InputRanges, ThlShowsNoSumOfARefusedLengthPictures) {
  nps4("eng", "Optasme");
  const QString good = cell("Textthl")->text();
  ASSERT_FALSE(good.isEmpty());
  const QString l = cell("Textl")->text();
  enter("Textl", QStringLiteral("1e308"));
  EXPECT_EQ(cell("Textthl")->text(), "");
  execute();
  expectRefused("Textl", QStringLiteral("Fatal Error - L: value out of range (0 <= value <= 393.7 in.)."));
  EXPECT_EQ(cell("Textthl")->text(), "");
  testkit::savePng(w, QStringLiteral("flange_thl_after_refusal"));
  enter("Textl", l);
  EXPECT_EQ(cell("Textthl")->text(), good);
}

// Every numeric cell of the design window declares its kind; the titles
// declare words.
TEST_F(InputRanges, EveryCellDeclaresItsRange) {
  open("eng");
  for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
    const kit::FieldRange r = kit::fieldRange(e);
    EXPECT_TRUE(r.declared()) << e->objectName().toStdString();
    const bool words = e->objectName().startsWith(QLatin1String("Texttitl")) || e->objectName() == "Textdef";
    EXPECT_EQ(r.quantity == kit::Quantity::Text, words) << e->objectName().toStdString();
  }
}

}  // namespace
