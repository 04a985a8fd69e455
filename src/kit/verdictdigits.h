#pragma once
// A check's value and the limit it is held to, as a window and its report
// show them. The verdict is decided on the unrounded values; the shown pair
// must read as it does. A stress a hair over its allowable rounds to the same
// digits ("110.4" beside "110.4 exceeded"), and an allowable rounded up reads
// above a load that fails it ("1227.06" against "1227.1"): such a pair takes
// as many more decimals as make the failure (or the pass) visible, the way
// the tee's areas do. Qt Core only: the caption writers use it.
#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace kit {

// The side of its limit on which a value fails.
enum class Fails : unsigned char {
  Above,      // value > limit fails: a stress and its allowable
  AtOrAbove,  // value >= limit fails
  Below,      // value < limit fails: a wall or area short of what is required
  AtOrBelow,  // value <= limit fails
};

struct Check {
  double value = 0;
  double limit = 0;
  bool fails = false;          // the verdict, taken on the unrounded values
  Fails side = Fails::Above;
  bool magnitude = false;      // the value is held by its size (a signed load or stress)
};

// Whether a value and a limit read as failing the check (compared as shown).
bool readsFailing(const Check& c, double value, double limit);

// A number as its caption shows it with `more` decimals beyond its pattern.
using ShowWith = std::function<QString(double v, int more)>;

// The most decimals added: past them a double's 15 digits are spent.
inline constexpr int kMostMoreDecimals = 8;

// The decimals to add to every value and limit of a group of checks (one
// allowable beside several stresses, a table of one pattern) so that each
// shown pair reads as its verdict; 0 where the patterns show it already, or
// where no number of decimals a double holds would.
int moreDecimalsFor(std::span<const Check> checks, const ShowWith& showValue, const ShowWith& showLimit);
int moreDecimalsFor(const Check& c, const ShowWith& showValue, const ShowWith& showLimit);

// Several values held to one limit shown once (a row of stresses beside one
// allowable): the limit takes the decimals the closest value needs, and each
// value no more than it needs to read as its verdict beside that limit.
struct SharedLimitDigits {
  int limit = 0;
  std::vector<int> values;  // in the order of the checks
};
SharedLimitDigits digitsBesideOneLimit(std::span<const Check> checks, const ShowWith& showValue,
                                       const ShowWith& showLimit);

// A display pattern with `more` decimals beyond its own, in the style of its
// last decimal: "#0.00" + 2 is "#0.0000", " ####.##" + 1 " ####.###",
// "#0" + 1 "#0.0", "#." + 2 "#.00", " 0.## e+##" + 1 " 0.### e+##".
// Every section of a pattern with several takes them.
QString withMoreDecimals(const QString& pattern, int more);

// A ShowWith through kit::Format with the pattern's decimals raised.
ShowWith formatted(const QString& pattern);
// The same held to a box of `widest` characters (kit::FormatWithin), its
// exponent form raised alike.
ShowWith formattedWithin(const QString& pattern, int widest,
                         const QString& exponentPattern = QStringLiteral(" 0.## e+##"));

// One check's value and limit as shown, each through its writer.
struct ShownCheck {
  QString value, limit;
};
ShownCheck showCheck(const Check& c, const ShowWith& showValue, const ShowWith& showLimit);
// ... both through one pattern.
ShownCheck showCheck(const Check& c, const QString& pattern);

}  // namespace kit
