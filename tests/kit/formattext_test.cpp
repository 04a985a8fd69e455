// Report formatting of texts: a text that reads as a decimal number goes
// through the pattern, anything else comes back unchanged.
#include <gtest/gtest.h>

#include "kit/formattext.h"

namespace {

struct Case {
  const char* text;
  const char* pattern;
  const char* expected;
};

class FormatTextCase : public testing::TestWithParam<Case> {};

TEST_P(FormatTextCase, Formats) {
  const Case& c = GetParam();
  EXPECT_EQ(kit::FormatText(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern)).toStdString(),
            std::string(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Kit, FormatTextCase,
    testing::Values(Case{" .3536", "##.00", ".35"}, Case{" 100.", "####.00", "100.00"},
                    Case{"75.", " ####.0", " 75.0"}, Case{" 1.875", " ##.#####", " 1.875"},
                    Case{"-500", " ######0.0", " -500.0"}, Case{"+2.5 ", "#0.0##", "2.5"},
                    Case{" 1.1878e+1", " 0.##### e+##", " 1.1878 e+1"},
                    // scientific captions with a blank before the exponent are text
                    Case{" 9.89728 e+4", " 0.##### e+##", " 9.89728 e+4"}, Case{"", "##.00", ""},
                    Case{"rigd", " #0.###", "rigd"}, Case{"1.2.3", "#.0", "1.2.3"}, Case{"-", "#.0", "-"},
                    Case{"12 in.", "#.0", "12 in."}, Case{"0", "##.000", ".000"}));

}  // namespace
