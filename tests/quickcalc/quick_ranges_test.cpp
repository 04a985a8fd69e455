// The quick calculations' inputs held to the range table through the window:
// a case typed as a user types it, one field put out of its band, Execute
// clicked. Once the calculation's own checks pass (or it only ran out of
// double range), the field is refused naming it, the cursor in it and no
// result shown; a value at the band's edge is accepted.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/formmain.h"
#include "kit/ui/forms.h"
#include "quickcalc/varicalcs.h"
#include "testkit.h"

namespace {

using Typed = std::vector<std::pair<const char*, const char*>>;

struct RangeCase {
  const char* name;
  const char* units;     // "si" or "eng"
  const char* opener;    // the quick calculations menu's button
  const char* window;
  Typed typed;           // a valid case, then the edit
  const char* message;   // "" when accepted
  const char* focus;
  const char* result;    // the result label: "0.0" after a refusal (the flange moments: blank)
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class QuickRange : public testing::TestWithParam<RangeCase> {};

TEST_P(QuickRange, RefusedNamingTheFieldOrAccepted) {
  const RangeCase& c = GetParam();
  app::mainMenu()->setUnits(QString::fromLatin1(c.units));
  auto* menu = kit::form<Varicalcs>();
  menu->show();
  testkit::click(menu->findChild<QPushButton*>(QString::fromLatin1(c.opener)));
  kit::Form* w = kit::Forms::find(QString::fromLatin1(c.window));
  ASSERT_NE(w, nullptr);
  for (const auto& [name, text] : c.typed) {
    if (*name == '@') {  // a click on the option so named
      testkit::click(w->findChild<QWidget*>(QString::fromLatin1(name + 1)));
      continue;
    }
    auto* f = w->findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(f, nullptr) << name;
    const QString t = QString::fromLatin1(text);
    if (t.contains(QLatin1Char('e'))) {
      // An exponent cannot be typed key by key past the entry check: pasted.
      QGuiApplication::clipboard()->setText(t);
      f->setFocus();
      QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
    } else {
      testkit::type(f, t);
    }
  }
  testkit::resetMessages();
  testkit::click(w->findChild<QPushButton*>(QStringLiteral("Command1")));
  QStringList got;
  for (const auto& m : testkit::messages()) got << m.text;
  EXPECT_EQ(got.join('\n').toStdString(), c.message);
  auto* result = w->findChild<QLabel*>(QString::fromLatin1(c.result));
  ASSERT_NE(result, nullptr);
  if (*c.message) {
    EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
    ASSERT_NE(w->focusWidget(), nullptr);
    EXPECT_EQ(w->focusWidget()->objectName(), c.focus);
    // The flange moments show none after a refusal: a cleared "0.0" would
    // read as no moment allowed.
    EXPECT_EQ(result->text(), QString::fromLatin1(c.window) == QLatin1String("qcalcflg") ? "" : "0.0");
  } else {
    EXPECT_NE(result->text(), "0.0");
  }
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}

const Typed kSlugSi{{"Text2", "219.1"}, {"Text3", "8.18"}, {"Text4", "10"}, {"Text5", "1000"}, {"Text6", "45"}};
const Typed kSlugEng{{"Text2", "8.625"}, {"Text3", "0.322"}, {"Text4", "30"}, {"Text5", "62.4"}, {"Text6", "90"}};
const Typed kSkirtSi{{"ambt", "20"}, {"temptop", "400"}, {"heighth", "2500"}, {"thk", "12"}, {"@Option1", ""}};
const Typed kElongSi{{"Text1", "219.1"}, {"Text2", "8.18"}, {"Text3", "203000"}, {"Text4", "0.3"}, {"Text5", "10"}};
const Typed kElongEng{{"Text1", "8.625"}, {"Text2", "0.322"}, {"Text3", "29.5"}, {"Text4", "0.3"}, {"Text5", "150"}};
const Typed kFlgSi{{"Text1", "361.95"}, {"Text2", "283.87"}, {"Text3", "12"}, {"Text4", "273"}, {"Text5", "5"},
                   {"Text6", "250"}};
const Typed kFlgEng{{"Text1", "10.625"}, {"Text2", "0.419"}, {"Text3", "8"}, {"Text4", "8.5"}, {"Text5", "300"},
                    {"Text6", "36000"}};

Typed with(Typed base, std::initializer_list<std::pair<const char*, const char*>> edits) {
  for (const auto& e : edits) base.push_back(e);
  return base;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuickRange,
    testing::Values(
        RangeCase{"slug_angle_past_return_bend", "si", "Command3", "qcalcslug", with(kSlugSi, {{"Text6", "200"}}),
                  "Fatal Error - Angle 'a': value out of range (0 < value <= 180 deg).", "Text6", "Label16"},
        RangeCase{"slug_return_bend", "si", "Command3", "qcalcslug", with(kSlugSi, {{"Text6", "180"}}), "", "",
                  "Label16"},
        RangeCase{"slug_velocity_slipped", "si", "Command3", "qcalcslug", with(kSlugSi, {{"Text4", "10000"}}),
                  "Fatal Error - Velocity V: value out of range (0 < value <= 100 m/s).", "Text4", "Label16"},
        RangeCase{"slug_density_slipped", "si", "Command3", "qcalcslug", with(kSlugSi, {{"Text5", "1000000"}}),
                  "Fatal Error - Density \u03C1: value out of range (50 <= value <= 14000 kg/m3).", "Text5", "Label16"},
        RangeCase{"slug_english_diameter_1e308", "eng", "Command3", "qcalcslug", with(kSlugEng, {{"Text2", "1e308"}}),
                  "Fatal Error - Pipe Out. Dia.: value out of range (0.0393701 <= value <= 196.85 in.).", "Text2", "Label16"},
        RangeCase{"skirt_top_hotter_than_any", "si", "Command2", "qcalcskirt", with(kSkirtSi, {{"temptop", "5000"}}),
                  "Fatal Error - Temp at skirt top: value out of range (-273.15 <= value <= 1100 deg C).", "temptop",
                  "Label12"},
        RangeCase{"skirt_ambient_below_absolute_zero", "si", "Command2", "qcalcskirt",
                  with(kSkirtSi, {{"ambt", "-300"}}),
                  "Fatal Error - Ambient temp: value out of range (-90 <= value <= 90 deg C).", "ambt", "Label12"},
        RangeCase{"elongation_modulus_slipped", "si", "Command6", "qcalcelong", with(kElongSi, {{"Text3", "2030000"}}),
                  "Fatal Error - Young's Modulus E: value out of range (250 <= value <= 450000 MPa).", "Text3",
                  "Label18"},
        RangeCase{"elongation_english_modulus_in_psi", "eng", "Command6", "qcalcelong",
                  with(kElongEng, {{"Text3", "29500000"}}),
                  "Fatal Error - Young's Modulus E: value out of range (0.0362595 <= value <= 65.2671 x 10^6 psi).",
                  "Text3", "Label18"},
        RangeCase{"elongation_english_pressure_past_top", "eng", "Command6", "qcalcelong",
                  with(kElongEng, {{"Text5", "200000"}}),
                  "Fatal Error - Internal Pressure P: value out of range (0 <= value <= 145038 psi).", "Text5",
                  "Label18"},
        RangeCase{"flange_yield_slipped", "eng", "Command7", "qcalcflg", with(kFlgEng, {{"Text6", "36000000"}}),
                  "Fatal Error - Flg. Yield Stress Sb, Sy: value out of range (145.038 <= value <= 188549 psi).", "Text6",
                  "Label16"},
        RangeCase{"flange_bolts_by_the_thousand", "eng", "Command7", "qcalcflg", with(kFlgEng, {{"Text3", "8000"}}),
                  "Fatal Error - Number of Bolts nb: value out of range (4 <= value <= 400).", "Text3", "Label16"},
        RangeCase{"flange_case_accepted", "eng", "Command7", "qcalcflg", kFlgEng, "", "", "Label16"},
        // The bolt circle and gasket diameter take piping flanges' band, to
        // the flange windows' 10 m: a slip of x1000 gave moments 1000 times
        // too large, and a tenth of the bolt circle was blamed on the gasket.
        RangeCase{"flange_bolt_circle_by_the_thousand", "si", "Command7", "qcalcflg",
                  with(kFlgSi, {{"Text1", "361950"}}),
                  "Fatal Error - Bolt Circle Dia. C: value out of range (45 <= value <= 10000 mm).", "Text1",
                  "Label16"},
        RangeCase{"flange_english_bolt_circle_by_the_thousand", "eng", "Command7", "qcalcflg",
                  with(kFlgEng, {{"Text1", "10625"}}),
                  "Fatal Error - Bolt Circle Dia. C: value out of range (1.77166 <= value <= 393.7 in.).", "Text1",
                  "Label16"},
        RangeCase{"flange_english_bolt_circle_at_the_printed_limit", "eng", "Command7", "qcalcflg",
                  with(kFlgEng, {{"Text1", "393.7"}, {"Text4", "390"}, {"Text5", "1"}}), "", "", "Label16"},
        RangeCase{"flange_bolt_circle_a_tenth", "si", "Command7", "qcalcflg", with(kFlgSi, {{"Text1", "36.195"}}),
                  "Fatal Error - Bolt Circle Dia. C: value out of range (45 <= value <= 10000 mm).", "Text1",
                  "Label16"},
        RangeCase{"flange_si_case_accepted", "si", "Command7", "qcalcflg", kFlgSi, "", "", "Label16"}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
