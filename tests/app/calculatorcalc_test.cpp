#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include "app/calculatorcalc.h"

using app::CalcKey;
using app::CalculatorEngine;

namespace {

// Keys by what is written on them; a token of digits and points is typed
// one character at a time.
void type(CalculatorEngine& e, const QString& keys) {
  static const QHash<QString, CalcKey> named{
      {".", CalcKey::Point},        {"chs", CalcKey::ChangeSign}, {"+", CalcKey::Add},
      {"-", CalcKey::Minus},        {"x", CalcKey::Times},        {"/", CalcKey::Divide},
      {"=", CalcKey::Equals},       {"CLA", CalcKey::ClearAll},   {"CLE", CalcKey::ClearEntry},
      {"STO", CalcKey::Store},      {"RCL", CalcKey::Recall},     {"M+", CalcKey::MemAdd},
      {"M-", CalcKey::MemMinus},    {"MC", CalcKey::ClearMem},    {"pi", CalcKey::Pi},
      {"1/x", CalcKey::Reciprocal}, {"sqrt", CalcKey::Root},      {"x2", CalcKey::Square},
      {"sin", CalcKey::Sin},        {"cos", CalcKey::Cos},        {"tan", CalcKey::Tan}};
  for (const QString& t : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (auto it = named.constFind(t); it != named.constEnd()) {
      e.press(*it);
      continue;
    }
    for (QChar c : t) {
      ASSERT_TRUE(c.isDigit() || c == QLatin1Char('.')) << t.toStdString();
      e.press(c == QLatin1Char('.') ? CalcKey::Point
                                    : static_cast<CalcKey>(static_cast<int>(CalcKey::D0) +
                                                           c.digitValue()));
    }
  }
}

struct KeyCase {
  const char* keys;
  const char* display;  // expected display, or its start when `prefix`
  bool prefix = false;
};

class CalculatorKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CalculatorKeys, Display) {
  const KeyCase c = GetParam();
  CalculatorEngine e;
  type(e, QString::fromLatin1(c.keys));
  const QString shown = e.state().display;
  if (c.prefix) EXPECT_TRUE(shown.startsWith(QLatin1String(c.display))) << shown.toStdString();
  else EXPECT_EQ(shown, QLatin1String(c.display));
}

const std::string big = "1" + std::string(200, '0');  // 1E+200 typed out

INSTANTIATE_TEST_SUITE_P(
    Sequences, CalculatorKeys,
    ::testing::Values(
        KeyCase{"7 - 2 =", "5"},
        KeyCase{"7 - 2 = + 1 =", "6"},  // the result is the next first operand
        KeyCase{"12 x 3 =", "36"},
        KeyCase{"1 / 8 =", "0.125"},
        KeyCase{"1 . . 5", "1.5"},         // a second point is dropped
        KeyCase{"1 . chs . 5", "-15"},     // -1, and the point is still blocked
        KeyCase{"9 =", ""},                // no operation, no result yet
        KeyCase{"CLA 9 =", "0"},           // Clear all sets the result to 0
        KeyCase{"5 + =", ""},              // "=" waits for the second number
        KeyCase{"5 + 0 =", "5"},
        KeyCase{"8 / 0 =", "Cannot divide by 0"},
        KeyCase{"8 / 0 = + 2 =", "2"},     // the message reads 0
        KeyCase{"0 1/x", "Cannot divide by 0"},
        KeyCase{"4 1/x", "0.25"},
        KeyCase{"4 chs sqrt", "No real root to -ve no."},
        KeyCase{"16 sqrt", "4"},
        KeyCase{"2 x2", "4"},
        KeyCase{"pi", "3.141592654"},
        // 90 degrees with pi taken as 3.141592654: the angle exceeds pi/2 by
        // d = (3.141592654 - 3.14159265359) / 2 = 2.0510E-10, so sin = 1,
        // cos = -d = -2.0510E-10 and tan = -1/d = -4.8756E+09.
        KeyCase{"90 sin", "1"},
        KeyCase{"90 cos", "-2.05103", true},
        KeyCase{"90 tan", "-48755", true},
        KeyCase{"30 sin", "0.5", true},
        KeyCase{"chs", "0"},
        KeyCase{"MC RCL", "0"},
        KeyCase{"STO RCL", "0"},           // Store with an empty display stores 0
        KeyCase{"5 STO RCL", "5"},
        KeyCase{"5 M+ M+ RCL", "10"},
        KeyCase{"5 M- RCL", "-5"},
        KeyCase{"5 STO MC", ""},
        KeyCase{"1 2 3 CLE", "12"},
        KeyCase{"1 . CLE . 5", "1.5"},     // removing the point frees it again
        KeyCase{"5 + 3 x2", "9"}));

TEST(CalculatorEngine, OverflowShowsAnErrorAndKeepsTheRegisters) {
  CalculatorEngine e;
  type(e, QString::fromStdString(big + " x2"));
  EXPECT_EQ(e.state().display, QLatin1String(CalculatorEngine::kOverflowText));
  EXPECT_FALSE(e.state().numbersEnabled);

  CalculatorEngine m;
  type(m, QString::fromStdString("CLA " + big + " x " + big + " ="));
  EXPECT_EQ(m.state().display, QLatin1String(CalculatorEngine::kOverflowText));
  ASSERT_TRUE(m.state().result.has_value());
  EXPECT_EQ(*m.state().result, 0.0);  // the overflowed product was not kept
  type(m, QStringLiteral("+ 2 ="));      // the message reads 0
  EXPECT_EQ(m.state().display, QLatin1String("2"));

  CalculatorEngine mem;
  type(mem, QString::fromStdString("1" + std::string(308, '0') + " STO RCL M+"));
  EXPECT_EQ(mem.state().display, QLatin1String(CalculatorEngine::kOverflowText));
  type(mem, QStringLiteral("RCL"));
  EXPECT_EQ(mem.state().display, QLatin1String("1E+308"));
}

TEST(CalculatorEngine, KeyGroupsSteerTheOrderOfEntry) {
  CalculatorEngine e;
  const auto& s = e.state();
  EXPECT_TRUE(s.numbersEnabled && s.operationsEnabled && s.equalsEnabled);
  EXPECT_EQ(s.functioncalled, QLatin1String("no"));
  type(e, QStringLiteral("5 +"));
  EXPECT_TRUE(s.numbersEnabled);
  EXPECT_FALSE(s.operationsEnabled);
  EXPECT_FALSE(s.equalsEnabled);
  EXPECT_EQ(s.functioncalled, QLatin1String("yes"));
  EXPECT_EQ(s.dofunction, QLatin1String("add"));
  type(e, QStringLiteral("-"));  // a second operation key cannot be pressed
  EXPECT_EQ(s.dofunction, QLatin1String("add"));
  type(e, QStringLiteral("3 x2"));
  EXPECT_EQ(s.display, QLatin1String("9"));
  EXPECT_FALSE(s.equalsEnabled);
  EXPECT_FALSE(s.numbersEnabled);
  type(e, QStringLiteral("sin"));  // an operation is pending: "=" is usable again
  EXPECT_TRUE(s.equalsEnabled);
  type(e, QStringLiteral("="));
  EXPECT_FALSE(s.numbersEnabled);
  EXPECT_TRUE(s.operationsEnabled);
  EXPECT_FALSE(s.equalsEnabled);
  EXPECT_EQ(s.functioncalled, QLatin1String("no"));
  EXPECT_EQ(s.funclabel, QLatin1String("="));
  // 5 + sin 9 degrees = 5 + 0.1564345 = 5.1564345
  EXPECT_TRUE(s.display.startsWith(QLatin1String("5.15643"))) << s.display.toStdString();
  type(e, QStringLiteral("7"));  // number keys are off after "="
  EXPECT_TRUE(s.display.startsWith(QLatin1String("5.15643")));
  type(e, QStringLiteral("pi"));  // nothing pending: "=" stays off
  EXPECT_FALSE(s.equalsEnabled);
  type(e, QStringLiteral("CLA"));
  EXPECT_TRUE(s.numbersEnabled && s.operationsEnabled);
  EXPECT_EQ(s.funclabel, QLatin1String("CLA"));
}

}  // namespace
