/*
 * Table-driven checks of the conversions between text and numbers: reading a number from the start
 * of a text, and writing one by a pattern, in general form or within a width. Each table row is
 * handed to its fixture as a parameter and runs as a test of its own, so a new case needs only a
 * new row. Written texts are compared exactly, so leading blanks, a bare point and the case of the
 * exponent letter all count.
 */
#include <gtest/gtest.h>

#include "kit/format.h"
#include "kit/val.h"

namespace {

struct ValCase { const char* text; double expected; };

class ValTest : public testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsLeadingNumber) {
  EXPECT_DOUBLE_EQ(kit::Val(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

// Blanks between digits are skipped ("1 2 3" reads 123), while a comma ends the number ("1,000"
// reads 1). D marks an exponent as E does, and an exponent with no digits is dropped, so "3e"
// reads 3.
INSTANTIATE_TEST_SUITE_P(Table, ValTest, testing::Values(
    ValCase{"", 0}, ValCase{"   ", 0}, ValCase{"abc", 0}, ValCase{"12.5", 12.5},
    ValCase{"  12.5  ", 12.5}, ValCase{"1 2 3", 123}, ValCase{"-3.25mm", -3.25},
    ValCase{"+4", 4}, ValCase{".5", 0.5}, ValCase{"5.", 5}, ValCase{"1,000", 1},
    ValCase{"1e3", 1000}, ValCase{"1.5E-2", 0.015}, ValCase{"2D2", 200}, ValCase{"3e", 3},
    ValCase{"12..5", 12}, ValCase{"-", 0}, ValCase{".", 0}, ValCase{"&H1F", 31},
    ValCase{"0.125550251100502", 0.125550251100502}, ValCase{"12a34", 12},
    // Long hexadecimal and octal texts saturate rather than overflow.
    ValCase{"&HFFFFFFFFFFFFFFFFFFFF", 9223372036854775807.0},
    ValCase{"&O7777777777777777777777777", 9223372036854775807.0}));

struct FormatCase { double value; const char* pattern; const char* expected; };

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, WritesPattern) {
  const auto& c = GetParam();
  EXPECT_EQ(kit::Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected))
      << c.value << " with \"" << c.pattern << "\"";
}

// A # place writes no padding zero, yet the point stays: 5 by "#0.###" is "5.". Rounding can carry
// into the exponent: 99999.7 has the mantissa 9.99997, which rounds to 10 at four decimals and so
// becomes "1. e+5". A negative that rounds to zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Table, FormatTest, testing::Values(
    FormatCase{3.14159, "#0.00", "3.14"}, FormatCase{0.5, "#0.00", "0.50"},
    FormatCase{1234.5678, "#0.00", "1234.57"}, FormatCase{-2.345, "#0.00", "-2.35"},
    FormatCase{2.675, "#0.00", "2.68"},  // rounded on the decimal form, half away from zero
    FormatCase{-0.001, "#0.00", "0.00"},
    FormatCase{12.3, " ###0.00", " 12.30"}, FormatCase{0, " ###0.00", " 0.00"},
    FormatCase{-12.3, " ###0.00", " -12.30"},
    FormatCase{0.5, "#.0", ".5"}, FormatCase{12.34, "#.0", "12.3"}, FormatCase{0, "#.0", ".0"},
    FormatCase{5, "#.", "5."}, FormatCase{5.4, "#.", "5."}, FormatCase{0.3, "#.", "."},
    FormatCase{5, "#0.###", "5."}, FormatCase{5.25, " #0.###", " 5.25"},
    FormatCase{0.1234, "#.000", ".123"}, FormatCase{9.9996, "#0.000", "10.000"},
    FormatCase{12345.678, " 0.#### e+##", " 1.2346 e+4"},
    FormatCase{0.00012345, " 0.#### e+##", " 1.2345 e-4"},
    FormatCase{1, " 0.#### e+##", " 1. e+0"},
    FormatCase{99999.7, " 0.#### e+##", " 1. e+5"},
    FormatCase{-250, " 0.#### e+##", " -2.5 e+2"},
    FormatCase{12345, ".###e+##", ".123e+5"},
    FormatCase{0.5, "0.00e+00", "5.00e-01"},
    FormatCase{1234.5, "####.##", "1234.5"}, FormatCase{1234567, "#,##0", "1,234,567"},
    FormatCase{7, "#", "7"}, FormatCase{0.4, "#", ""}, FormatCase{2.5, "0", "3"}));

struct GeneralCase { double value; const char* expected; };

class GeneralTextTest : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralTextTest, FifteenSignificantDigits) {
  EXPECT_EQ(kit::generalText(GetParam().value), QString::fromUtf8(GetParam().expected));
}

// Fifteen digits hide binary noise: 0.1 + 0.2 is stored as about 0.30000000000000004 and still
// reads "0.3".
INSTANTIATE_TEST_SUITE_P(Table, GeneralTextTest, testing::Values(
    GeneralCase{25.4 * 4.25, "107.95"}, GeneralCase{81 / 645.16, "0.125550251100502"},
    GeneralCase{0, "0"}, GeneralCase{7500, "7500"}, GeneralCase{-1.5, "-1.5"},
    GeneralCase{1e15, "1E+15"}, GeneralCase{1.5e-5, "1.5E-05"}, GeneralCase{0.1 + 0.2, "0.3"}));

TEST(GeneralTextTest, SinglePrecisionAndStr) {
  EXPECT_EQ(kit::generalTextSingle(7500.0f), "7500");
  EXPECT_EQ(kit::generalTextSingle(1.0f / 3.0f), "0.3333333");
  // A number that is not negative gets a blank where the minus would stand.
  EXPECT_EQ(kit::Str(5), " 5");
  EXPECT_EQ(kit::Str(-5), "-5");
}

// A result held to its box: the pattern's text up to the widest it may be,
// else exponent form; the sign counts as a character.
TEST(FormatWithinTest, PatternWhileItFitsElseExponentForm) {
  // The pattern's text is exactly ten characters here, so it still fits; the minus in the next
  // case makes eleven and forces the exponent form.
  EXPECT_EQ(kit::FormatWithin(173028.9862, "#0.000", 10, "0.000E+00"), "173028.986");
  EXPECT_EQ(kit::FormatWithin(-173028.9862, "#0.000", 10, "0.000E+00"), "-1.730E+05");
  EXPECT_EQ(kit::FormatWithin(174817.663, "#0.000", 9, "0.00E+00"), "1.75E+05");
  EXPECT_EQ(kit::FormatWithin(578840, " #.000", 9, " 0.00e+00"), " 5.79e+05");
  EXPECT_EQ(kit::FormatWithin(123031812617.9, " ####.##", 9), " 1.23 e+11");
}

}  // namespace

