// A refused value names its field and says why, in every module window: a
// bad value typed into a valid case (real key clicks, Execute clicked with
// the mouse) is refused by a message that names the field it was typed into;
// and a minus sign typed where a field's band holds no negative value is
// refused at its key, naming the field, in every window the manifests list.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

#include "app/formmain.h"
#include "app/messagebox_form.h"
#include "app/modulemanifest.h"
#include "kit/ui/control.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "keyrefusal.h"
#include "testkit.h"
#include "windowwalk.h"

namespace {

using Typed = std::vector<std::pair<const char*, const char*>>;

struct Case {
  const char* name;
  const char* window;
  const char* units;                // "si" or "eng", as the main menu opens the window
  std::vector<const char*> clicks;  // options and buttons that set the case up
  Typed fill;                       // a case the window calculates
  const char* field;                // where the bad value is typed
  const char* bad;
  const char* execute;
  const char* reason;  // what the message says after the field's name
};

// The golden cases of the module tests, each with one value typed wrong.
// English tee, trunnion and supports cases are in the module tests' units.
const Typed kTee = {{"dhin", "219.1"}, {"tnhin", "8.18"},  {"yhin", "0.4"},  {"EHin", "1"},      {"SHin", "137.9"},
                    {"tolhin", "12.5"}, {"dbin", "168.3"},  {"tnbin", "7.11"}, {"ybin", "0.4"},    {"ebin", "1"},
                    {"sbin", "137.9"},  {"tolbin", "12.5"}, {"pin", "60"},     {"cain", "1.5"},    {"betain", "75"},
                    {"lwbin", "7.1"},   {"win", "1"}};
const Typed kBlindEng = {{"pin", "600"}, {"shin", "20000"}, {"ehin", "1"}, {"win", "1"}, {"tolhin", "10"},
                         {"cain", "0.0625"}};
const Typed kMitreEng = {{"pin", "150"},   {"dhin", "24"},      {"thin", "0.375"}, {"tolhin", "12.5"},
                         {"cain", "0.0625"}, {"ehin", "1"},     {"shin", "20000"}, {"win", "1"},
                         {"bangin", "15"},  {"bradin", "40"},   {"mitrin", "3"}};
const Typed kReducerEng = {{"LDoin", "60"},     {"Lwtin", "0.75"},    {"Sdoin", "40"},      {"Swtin", "0.75"},
                           {"Cwtin", "0.75"},   {"LCin", "30"},       {"CAin", "0.125"},    {"TOLin", "12.5"},
                           {"Pintin", "290"},   {"Pextin", "15"},     {"EHin", "27000000"}, {"SAin", "26700"},
                           {"SHin", "24600"},   {"YSambin", "38000"}, {"YStin", "32600"},   {"UTSambin", "70000"},
                           {"Efacin", "1"},     {"Poisin", "0.3"},    {"FAin", "0"},        {"MLin", "0"},
                           {"MTin", "0"}};
const Typed kExternalRingEng = {{"Text1", "24"},    {"Text3", "0.375"}, {"ca", "0"},      {"tol", "0"},
                                {"Text2", "60"},    {"Text6", "27.0"},  {"Text5", "500"}, {"extpresin", "15"},
                                {"useri", "3"},     {"usera", "2"},     {"usery", "2"},   {"userx", "0.5"}};
// A 10 in. Sch 20 parent pipe (0.322 in. wall) with its trunnion.
const Typed kSupportsEng = {{"pipedo", "10.75"}, {"Pipewt", "0.322"}, {"pipeca", "0.0625"}, {"pipemt", "12.5"},
                            {"pres", "300"},     {"allstr", "20000"}, {"trundo", "4.5"},     {"trunwt", "0.237"},
                            {"trunmt", "12.5"},  {"trunlen", "12"},   {"ffl", "2000"},       {"ffc", "1500"},
                            {"ffa", "800"},      {"tr", "0.25"},      {"lw", "0.3125"}};
const Typed kTrunnionCase2 = {
    {"pdoin", "219.1"}, {"tpin", "8.18"},  {"cain", "1.5"},   {"mtpin", "12.5"}, {"prin", "20"},
    {"prmaxin", "22"},  {"scpin", "138"},  {"shpin", "130"},  {"sypin", "220"},  {"ffacin", "1.0"},
    {"Bradin", "304.8"}, {"tdoin", "168.3"}, {"ttin", "3.40"}, {"Tlenin", "600"}, {"sctin", "138"},
    {"shtin", "130"},   {"sytin", "220"},  {"fwsin", "6"},    {"q1sin", "800"},  {"q2sin", "600"},
    {"wsin", "12000"},  {"q1oin", "1000"}, {"q2oin", "800"},  {"woin", "3000"},  {"q1ein", "600"},
    {"q2ein", "1500"},  {"wein", "2000"},  {"q1stin", "100"}, {"q2stin", "100"}, {"q1min", "2000"},
    {"q2min", "2500"},  {"wmin", "17000"}};
const Typed kRefractorySi = {{"pdoin", "273.05"}, {"pwtin", "9.271"}, {"Epin", "203000"},
                             {"rwtin", "50.8"},   {"rwgtin", "2002"}, {"rarmin", "4.826"}};
const Typed kShoeS2 = {{"pipeod", "12.75"}, {"Pipewt", "0.406"}, {"Insulthk", "5"}, {"Shoelen", "14"},
                       {"Platebw", "9"},    {"Shoeht", "10"},    {"Pltthk", "0.375"}, {"Pltwdth", "8"},
                       {"Pltk", "25"},      {"plth1", "0.5"},    {"pltho", "3"},      {"Pipetemp", "750"},
                       {"Ambtemp", "90"}};
const Typed kSlopingLineSi = {{"pipedensin", "7850"}, {"corin", "1.5"},        {"tolin", "12.5"},
                              {"stressin", "138"},    {"modin", "203000"},     {"liqdensin", "1000"},
                              {"insuldensin", "140"}, {"insulthkin", "50"},    {"claddensin", "2700"},
                              {"cladthkin", "0.5"},   {"dimlin", "100"},       {"dimbin", "50"},
                              {"deflin", "2.5"},      {"slpdo", "168.3"},      {"slwt", "7.11"}};

// The tee with its design temperature, a box whose band holds negative values.
const Typed kTeeHot = [] {
  Typed t = kTee;
  t.emplace_back("tdin", "200");
  return t;
}();

// The elongation quick calculator's golden cases.
const Typed kElongSi = {{"Text1", "323.9"}, {"Text2", "9.53"}, {"Text3", "200000"}, {"Text4", "0.3"}, {"Text5", "100"}};
const Typed kElongEng = {{"Text1", "47.992"}, {"Text2", "1.37795"}, {"Text3", "29.0076"}, {"Text4", "0.3"},
                         {"Text5", "7251.9"}};

const char* const kNegative = "Invalid (-ve) Data Entry";
const char* const kAboveZero = "enter a value greater than 0.";

const Case kCases[] = {
    // A vacuum in a clause for internal pressure only: its band starts at 0,
    // so the minus sign goes at its key; 0 itself at Execute.
    {"TeeVacuum", "teedesign", "si", {}, kTee, "pin", "-1.01325", "Cmdcalc", kNegative},
    {"TeeNoPressure", "teedesign", "si", {}, kTee, "pin", "0", "Cmdcalc", "enter an internal pressure greater than 0"},
    {"TeeWallHalfTheDiameter", "teedesign", "si", {}, kTee, "tnbin", "84.15", "Cmdcalc",
     "the wall must be less than half the outside diameter."},
    // The blind's and mitre's pressure band starts at 0: the minus sign goes
    // at its key.
    {"BlindVacuum", "Varicomp", "eng", {"cmdblind"}, kBlindEng, "pin", "-14.7", "Command7", kNegative},
    {"MitreVacuum", "Varicomp", "eng", {"cmdmitre"}, kMitreEng, "pin", "-14.7", "Command7", kNegative},
    // Half a cut lies below the count's band, refused by it first; a bend
    // radius within its band but under half the 24 in. diameter is the
    // mitre's own refusal.
    {"MitreRadiusInsidePipe", "Varicomp", "eng", {"cmdmitre"}, kMitreEng, "bradin", "11", "Command7",
     "the bend radius must be at least half the outside diameter."},
    {"ReducerExternalVacuum", "Reducer", "eng", {}, kReducerEng, "Pextin", "-14.7", "Commexec", kNegative},
    // An incompressible solid's 0.5: past the band's open top, which the
    // reducer holds before its own checks.
    {"ReducerPoisson", "Reducer", "eng", {}, kReducerEng, "Poisin", "0.5", "Commexec", "(0.2 <= value < 0.5)."},
    {"ExternalVacuum", "vaccol1", "eng", {"Optstandard"}, kExternalRingEng, "extpresin", "-14.7", "Command1",
     kNegative},
    {"ExternalNoPressure", "vaccol1", "eng", {"Optstandard"}, kExternalRingEng, "extpresin", "0", "Command1",
     "enter the external pressure as a value greater than 0."},
    {"SupportsAllowanceTakesTheWall", "Supports", "eng", {}, kSupportsEng, "pipeca", "0.625", "Cmdcalc",
     "the corrosion allowance must be less than the pipe wall left after its mill tolerance."},
    {"SupportsTrunnionWall", "Supports", "eng", {}, kSupportsEng, "trunwt", "2.25", "Cmdcalc",
     "the wall must be less than half the outside diameter."},
    {"TrunnionNoMaximumPressure", "ArtY5000", "si", {"Optell", "Optupset"}, kTrunnionCase2, "prmaxin", "0",
     "Commexec", kAboveZero},
    {"RefractoryNegativeLining", "Refractory", "si", {}, kRefractorySi, "rwtin", "-5", "Commexec", kNegative},
    {"RefractoryZeroModulus", "Refractory", "si", {}, kRefractorySi, "Epin", "0", "Commexec", kAboveZero},
    {"ShoeNoHeight", "Shoeheat", "eng", {"Option1"}, kShoeS2, "Shoeht", "0", "Command2", kAboveZero},
    {"ShoeNoPipeTemperature", "Shoeheat", "eng", {"Option1"}, kShoeS2, "Pipetemp", "", "Command2",
     "enter a temperature."},
    {"SlopingLineWallHalfTheDiameter", "spanchart", "si", {"Command3"}, kSlopingLineSi, "slwt", "84.15", "Comexec",
     "the wall must be less than half the outside diameter."},
    {"SlopingLineNoModulus", "spanchart", "si", {"Command3"}, kSlopingLineSi, "modin", "0", "Comexec", kAboveZero},
};

// A module window with a case of its module tests: opened as the main menu
// opens it in the units given, set up by clicks on options and buttons and
// by typed values; unloaded after the test.
template <class Param>
class ModuleCase : public testing::TestWithParam<Param> {
 protected:
  void TearDown() override {
    testkit::resetMessages();
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
  // `opened`: the window a click opened (a quick calculator from its menu),
  // where the case is typed; nullptr: the window itself.
  static kit::Form* open(const char* units, const char* window, const std::vector<const char*>& clicks,
                         const Typed& fill, const char* opened = nullptr) {
    app::mainMenu()->setUnits(QString::fromLatin1(units));
    kit::Form* w = kit::Forms::load(QString::fromLatin1(window));
    if (!w) return nullptr;
    w->show();
    testkit::activate(w);
    for (const char* b : clicks) testkit::click(kit::control<QWidget>(w, b));
    if (opened) {
      w = kit::Forms::find(QString::fromLatin1(opened));
      if (!w) return nullptr;
      testkit::activate(w);
    }
    for (const auto& [n, v] : fill) testkit::type(kit::control<QLineEdit>(w, n), QString::fromLatin1(v));
    return w;
  }
};

class NamedRefusal : public ModuleCase<Case> {};

TEST_P(NamedRefusal, MessageNamesTheFieldAndWhy) {
  const Case& c = GetParam();
  kit::Form* w = open(c.units, c.window, c.clicks, c.fill);
  ASSERT_NE(w, nullptr) << c.window;
  // The case as filled is calculated: the refusal below is the bad value's.
  testkit::resetMessages();
  testkit::click(kit::control<QWidget>(w, c.execute));
  for (const auto& m : testkit::messages())
    EXPECT_NE(m.icon, kit::MsgIcon::Critical) << "the case itself is refused: " << m.text.toStdString();
  testkit::resetMessages();
  QLineEdit* f = kit::control<QLineEdit>(w, c.field);
  testkit::type(f, QString::fromLatin1(c.bad));
  testkit::click(kit::control<QWidget>(w, c.execute));
  ASSERT_FALSE(testkit::messages().empty());
  const QString first = testkit::messages().front().text;
  const QString caption = kit::fieldCaption(f);
  ASSERT_FALSE(caption.isEmpty());
  EXPECT_TRUE(first.startsWith(QStringLiteral("Fatal Error - %1: ").arg(caption)) ||
              first.startsWith(QStringLiteral("%1 - %2 (").arg(QLatin1String(kNegative), caption)))
      << first.toStdString() << "\nfield: " << caption.toStdString();
  EXPECT_TRUE(first.contains(QLatin1String(c.reason))) << first.toStdString();
  for (const char* generic : {"Essential input data", "incomplete", "missing"})
    EXPECT_FALSE(first.contains(QLatin1String(generic), Qt::CaseInsensitive)) << first.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ModuleWindows, NamedRefusal, testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

// A text no number reads from, typed key by key or pasted (Ctrl+V) over a
// value in a numeric box: refused by a message naming the box and the band it
// takes (the band Execute states for a value out of it, so in the unit
// system the window is in), with the reason where the text looks like a
// number. The box keeps its value; typed, it keeps what was typed before the
// refused key; a partial number ("1e", ".") stands while typed and is
// refused as the focus leaves, the box emptied.
struct BadText {
  const char16_t* text;
  const char* reason;          // said after the band; nullptr: none
  const char16_t* typedKept;   // what the box holds once typed key by key; nullptr: its value
  bool typed = true;           // typed as well as pasted
  bool partial = false;        // stands as typed or pasted; refused as the focus leaves
};

const char* const kNoComma = "a number holds no comma: its decimal point is \".\", and its thousands are not grouped.";
const char* const kNotTheMinus = "\"\u2212\" is not the keyboard's minus sign \"-\".";

const BadText kBadTexts[] = {
    // A minus sign copied from a report or a word processor: refused, the
    // box's band and the keyboard's minus named, in a box whose band holds
    // negative values too.
    {u"\u22125", kNotTheMinus, nullptr},
    {u"\u20135", "\"\u2013\" is not the keyboard's minus sign \"-\".", nullptr},
    {u"1,5", kNoComma, u"1"},
    {u"1,500", kNoComma, u"1"},
    {u"nan", nullptr, nullptr},
    {u"inf", nullptr, nullptr},
    {u"infinity", nullptr, nullptr},
    {u"abc", nullptr, nullptr},
    {u"12x", nullptr, u"12"},
    {u"0x10", nullptr, u"0"},
    {u"1e999", nullptr, u"1e99"},
    // A plus sign as the first key; a lone one pasted.
    {u"+", nullptr, nullptr},
    {u"+-5", nullptr, nullptr},
    // Pasted only: typed, its first minus sign meets the sign check of a
    // box whose band holds no negative value.
    {u"--5", nullptr, nullptr, false},
    {u"\uFF15", "\"\uFF15\" is not one of the keyboard's digits 0 to 9.", nullptr},
    // A non-breaking space, as a word processor groups thousands.
    {u"1\u00A0000", "a number holds no blank.", u"1"},
    {u"1e", nullptr, u"", true, true},
    {u".", nullptr, u"", true, true},
};

struct Box {
  const char* name;
  const char* window;
  const char* units;
  std::vector<const char*> clicks;
  const Typed* fill;
  const char* field;
  const char* execute;
  const char* opened = nullptr;  // the window the clicks open, where the box is
};

void PrintTo(const Box& b, std::ostream* os) { *os << b.name; }

const Box kBoxes[] = {
    {"TeeDh", "teedesign", "si", {}, &kTee, "dhin", "Cmdcalc"},
    {"TeeTh", "teedesign", "si", {}, &kTee, "tnhin", "Cmdcalc"},
    {"TeeYh", "teedesign", "si", {}, &kTee, "yhin", "Cmdcalc"},
    {"TeeEh", "teedesign", "si", {}, &kTee, "EHin", "Cmdcalc"},
    {"TeeSh", "teedesign", "si", {}, &kTee, "SHin", "Cmdcalc"},
    {"TeeTolh", "teedesign", "si", {}, &kTee, "tolhin", "Cmdcalc"},
    {"TeeDb", "teedesign", "si", {}, &kTee, "dbin", "Cmdcalc"},
    {"TeeTb", "teedesign", "si", {}, &kTee, "tnbin", "Cmdcalc"},
    {"TeeP", "teedesign", "si", {}, &kTee, "pin", "Cmdcalc"},
    {"TeeCa", "teedesign", "si", {}, &kTee, "cain", "Cmdcalc"},
    {"TeeBeta", "teedesign", "si", {}, &kTee, "betain", "Cmdcalc"},
    {"TeeW", "teedesign", "si", {}, &kTee, "win", "Cmdcalc"},
    {"TeeTd", "teedesign", "si", {}, &kTeeHot, "tdin", "Cmdcalc"},
    {"BlindS", "Varicomp", "eng", {"cmdblind"}, &kBlindEng, "shin", "Command7"},
    {"ReducerLargeEnd", "Reducer", "eng", {}, &kReducerEng, "LDoin", "Commexec"},
    {"ExternalDiameter", "vaccol1", "eng", {"Optstandard"}, &kExternalRingEng, "Text1", "Command1"},
    {"SupportsPipe", "Supports", "eng", {}, &kSupportsEng, "pipedo", "Cmdcalc"},
    {"TrunnionPipe", "ArtY5000", "si", {"Optell", "Optupset"}, &kTrunnionCase2, "pdoin", "Commexec"},
    {"RefractoryLining", "Refractory", "si", {}, &kRefractorySi, "rwtin", "Commexec"},
    {"ShoeWall", "Shoeheat", "eng", {"Option1"}, &kShoeS2, "Pipewt", "Command2"},
    {"SlopingLineWall", "spanchart", "si", {"Command3"}, &kSlopingLineSi, "slwt", "Comexec"},
    {"ElongationDiameter", "Varicalcs", "si", {"Command6"}, &kElongSi, "Text1", "Command1", "qcalcelong"},
    {"ElongationPressure", "Varicalcs", "eng", {"Command6"}, &kElongEng, "Text5", "Command1", "qcalcelong"},
};

class RefusedText : public ModuleCase<Box> {
 protected:
  // The box in its window, holding the case's value.
  void SetUp() override {
    const Box& b = GetParam();
    w = open(b.units, b.window, b.clicks, *b.fill, b.opened);
    ASSERT_NE(w, nullptr) << b.window;
    f = kit::control<QLineEdit>(w, b.field);
    value = f->text();
    ASSERT_FALSE(value.isEmpty());
  }
  kit::Form* w = nullptr;
  QLineEdit* f = nullptr;
  QString value;
};

TEST_P(RefusedText, NamesTheBoxAndItsBandAndTheBoxKeepsItsValue) {
  // The band as Execute states it for a value past any band.
  testkit::resetMessages();
  testkit::paste(f, QStringLiteral("1e300"));
  testkit::click(kit::control<QWidget>(w, GetParam().execute));
  ASSERT_FALSE(testkit::messages().empty());
  const QString executed = testkit::messages().front().text;
  const QString head = QStringLiteral("Fatal Error - %1: value out of range (").arg(kit::fieldCaption(f));
  ASSERT_TRUE(executed.startsWith(head)) << executed.toStdString();
  const QString band = executed.mid(head.size(), executed.indexOf(QLatin1Char(')'), head.size()) - head.size());
  const QString named = QStringLiteral("Invalid Data Entry - %1 (%2)").arg(kit::fieldCaption(f), band);
  testkit::resetMessages();
  testkit::type(f, value);
  ASSERT_TRUE(testkit::messages().empty());

  keyrefusal::RealMessages real;
  for (const BadText& t : kBadTexts) {
    const QString text = QString::fromUtf16(t.text);
    const QString message = named + (t.reason ? QStringLiteral(": ") + QString::fromUtf8(t.reason) : QStringLiteral("."));
    for (const bool typed : {true, false}) {
      if (typed && !t.typed) continue;
      SCOPED_TRACE((typed ? "typed " : "pasted ") + text.toStdString());
      QTest::mouseClick(f, Qt::LeftButton, {}, f->rect().center());
      ASSERT_TRUE(f->hasFocus());
      if (typed) testkit::type(f, text);
      else testkit::paste(f, text);
      keyrefusal::moment();
      if (t.partial) {
        EXPECT_EQ(keyrefusal::shownMessage(), nullptr);
        EXPECT_EQ(f->text(), text);
        QTest::keyClick(f, Qt::Key_Tab);
        keyrefusal::moment();
      }
      messagebox* m = keyrefusal::shownMessage();
      ASSERT_NE(m, nullptr) << "refused by no message: \"" << f->text().toStdString() << '"';
      EXPECT_EQ(m->message().toStdString(), message.toStdString());
      // A partial text left gives way to the value the box held before it.
      const QString kept = typed && t.typedKept && !t.partial ? QString::fromUtf16(t.typedKept) : value;
      EXPECT_EQ(f->text().toStdString(), kept.toStdString());
      keyrefusal::answer(keyrefusal::Answer::Enter);
      EXPECT_EQ(keyrefusal::shownMessage(), nullptr);
      EXPECT_TRUE(f->hasFocus());
      testkit::type(f, value);
      EXPECT_EQ(keyrefusal::shownMessage(), nullptr);
      EXPECT_EQ(f->text(), value);
    }
  }
  // Emptied, by Delete or by pasting nothing over the value, the box stands
  // as a person retyping it leaves it, the focus leaving it too: an empty
  // box is the module's missing-data check's at Execute.
  for (const bool typed : {true, false}) {
    SCOPED_TRACE(typed ? "typed empty" : "pasted empty");
    QTest::mouseClick(f, Qt::LeftButton, {}, f->rect().center());
    if (typed) testkit::type(f, QString());
    else testkit::paste(f, QString());
    QTest::keyClick(f, Qt::Key_Tab);
    keyrefusal::moment();
    EXPECT_EQ(keyrefusal::shownMessage(), nullptr);
    EXPECT_EQ(f->text(), QString());
    testkit::type(f, value);
    EXPECT_EQ(f->text(), value);
  }
}

INSTANTIATE_TEST_SUITE_P(ModuleWindows, RefusedText, testing::ValuesIn(kBoxes),
                         [](const auto& i) { return std::string(i.param.name); });

// Whether a field's band holds no negative value in either unit system.
bool noNegative(const QLineEdit* f) {
  const kit::FieldRange r = kit::fieldRange(f);
  return r.checked() && kit::bandIn(r, true).lo >= 0 && kit::bandIn(r, false).lo >= 0;
}

// Every field a user can type into, in every module window in both unit
// systems: a minus sign typed where the band holds no negative value is
// refused at its key with a message naming the field, and the field keeps
// what it held.
TEST(MinusSignKey, RefusedNamingTheFieldInEveryWindow) {
  int typedInto = 0;
  for (const char* units : {"si", "eng"}) {
    for (const app::ModuleSpec& m : app::modules()) {
      for (const app::WindowFactory& wf : m.windows) {
        SCOPED_TRACE(std::string(units) + " " + wf.name);
        app::mainMenu()->setUnits(QString::fromLatin1(units));
        kit::Form* w = kit::Forms::load(QString::fromLatin1(wf.name));
        ASSERT_NE(w, nullptr);
        w->show();
        testkit::activate(w);
        testkit::resetMessages();
        for (QLineEdit* f : w->findChildren<QLineEdit*>()) {
          if (!f->isVisible() || !f->isEnabled() || f->isReadOnly() || !noNegative(f)) continue;
          SCOPED_TRACE(f->objectName().toStdString());
          const QString start = f->text();
          QTest::mouseClick(f, Qt::LeftButton);
          if (!f->hasFocus()) continue;  // behind another window: no key reaches it
          // A minus before a zero the band takes is a signed zero, that 0
          // ("-0", as a stress program writes it): it stands, or a window's
          // own check refuses it naming the field (the EN 1591 ambient
          // refuses every minus). The sign is then tried before a 5.
          bool number = false;
          const bool zero = start.trimmed().toDouble(&number) == 0 && number;
          if (zero && kit::inRange(kit::fieldRange(f), 0, units == std::string("si"))) {
            QTest::keyClick(f, Qt::Key_Home);
            QTest::keyClick(f, Qt::Key_Minus);
            if (testkit::messages().empty())
              EXPECT_EQ(f->text(), QLatin1Char('-') + start);
            else
              EXPECT_TRUE(testkit::messages().back().text.contains(kit::fieldCaption(f)))
                  << testkit::messages().back().text.toStdString();
            testkit::resetMessages();
            testkit::type(f, QStringLiteral("5"));
          }
          const QString held = f->text();
          QTest::keyClick(f, Qt::Key_Home);
          QTest::keyClick(f, Qt::Key_Minus);
          ++typedInto;
          if (testkit::messages().empty()) {
            ADD_FAILURE() << "the minus sign stands: \"" << f->text().toStdString() << '"';
            continue;
          }
          // The band's refusal, or a module's own naming its reason (the
          // EN 1591 ambient: below the gasket tables' lowest temperature).
          const QString m = testkit::messages().back().text;
          EXPECT_TRUE(m.startsWith(QStringLiteral("Invalid (-ve) Data Entry - %1 (").arg(kit::fieldCaption(f))) ||
                      m.startsWith(QStringLiteral("Fatal Error - %1: ").arg(kit::fieldCaption(f))))
              << m.toStdString();
          EXPECT_EQ(f->text(), held);
          testkit::resetMessages();
        }
        testkit::resetMessages();
        // Kept loaded (hidden) while the module's later windows open: some
        // open only over an earlier one (the SIF window over the pipe data).
        w->hide();
      }
      kit::Forms::unloadAll();
      testkit::flushDeletes();
    }
  }
  EXPECT_GT(typedInto, 0);
}

// Every field a user can type into, in every module window: a letter typed
// after its text is refused naming the field and its band, the field keeping
// its text: no numeric box takes any text at its key but the loop solver's
// developer boxes, which open holding their names, and EN 1591's AB and
// mu(X), whose data files hold free text. Where the window
// has its own units options, each is chosen in turn with a click and the band
// is stated in the units chosen; elsewhere in one unit system, never both.
TEST(LetterKey, RefusedNamingTheFieldAndItsBandInEveryWindow) {
  int refused = 0;
  const auto letterIn = [&refused](kit::Form* w, std::optional<bool> si) {
    for (QLineEdit* f : w->findChildren<QLineEdit*>()) {
      const kit::FieldRange range = kit::fieldRange(f);
      if (!f->isVisible() || !f->isEnabled() || f->isReadOnly() || !range.checked()) continue;
      SCOPED_TRACE(f->objectName().toStdString());
      QTest::mouseClick(f, Qt::LeftButton);
      if (!f->hasFocus()) continue;  // behind another window: no key reaches it
      testkit::resetMessages();
      const QString held = f->text();
      QTest::keyClick(f, Qt::Key_End);
      QTest::keyClick(f, Qt::Key_X);
      if (testkit::messages().empty()) {
        if (w->objectName() != QLatin1String("loopin2") && f->objectName() != QLatin1String("Textba") &&
            f->objectName() != QLatin1String("Textmux"))
          ADD_FAILURE() << "a letter stood in a numeric box: " << f->text().toStdString();
        QTest::keyClick(f, Qt::Key_Backspace);
        continue;
      }
      ++refused;
      const QString m = testkit::messages().back().text;
      const auto named = [&](bool inSi) {
        return QStringLiteral("Invalid Data Entry - %1 (%2).").arg(kit::fieldCaption(f), kit::bandText(range, inSi));
      };
      if (si) EXPECT_EQ(m.toStdString(), named(*si).toStdString());
      else EXPECT_TRUE(m == named(true) || m == named(false)) << m.toStdString();
      EXPECT_EQ(f->text(), held);
      testkit::resetMessages();
    }
  };
  testkit::walkModuleWindows([&](kit::Form* w) {
    testkit::activate(w);
    bool optioned = false;
    for (const auto& [option, si] : {std::pair{"Optsi", true}, std::pair{"Opteng", false}}) {
      auto* o = w->findChild<QWidget*>(QString::fromLatin1(option));
      if (!o || !o->isVisible() || !o->isEnabled()) continue;
      SCOPED_TRACE(option);
      optioned = true;
      testkit::click(o);
      testkit::resetMessages();
      letterIn(w, si);
    }
    if (!optioned) letterIn(w, std::nullopt);
  });
  EXPECT_GT(refused, 0);
}

// The refusal of a minus sign shows in the program's own message, which
// holds the keys: a long field name and its band are read whole there.
TEST(MinusSignKey, MessageShowsTheFieldWholePictures) {
  app::mainMenu()->setUnits(QStringLiteral("si"));
  kit::Form* w = kit::Forms::load(QStringLiteral("EN1991"));
  ASSERT_NE(w, nullptr);
  w->show();
  testkit::activate(w);
  auto* f = kit::control<QLineEdit>(w, "vbmap");
  {
    keyrefusal::RealMessages real;
    QTest::mouseClick(f, Qt::LeftButton);
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f, Qt::Key_Delete);
    QTest::keyClick(f, Qt::Key_Minus);
    keyrefusal::moment();
    messagebox* m = keyrefusal::shownMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->message(), "Invalid (-ve) Data Entry - Basic wind speed (Ref. Fig. NA-1) (10 <= value <= 80 m/s).");
    EXPECT_TRUE(testkit::cutOffLabels(m).isEmpty()) << testkit::cutOffLabels(m).join(", ").toStdString();
    testkit::savePng(m, QStringLiteral("minus_sign_refused"));
    keyrefusal::answer(keyrefusal::Answer::Enter);
  }
  EXPECT_EQ(f->text(), "");
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}

}  // namespace
