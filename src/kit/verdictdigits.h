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
#include <initializer_list>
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

// A check's value and limit as shown.
struct ShownCheck {
  QString value, limit;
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

// A value beside limits the window states in its words ("1.02 <= K <= 5.0",
// "max 60", "exceed 1.0"): shown with the decimals that put it on the side of
// each bound it lies on (a K of 5.0004 is no "5." beside "<= 5.0"). Each bound
// is where the value fails on `side` of it.
struct StatedBound {
  double at;
  Fails side;
};
QString againstStatedBounds(double value, const ShowWith& shown, std::initializer_list<StatedBound> bounds);

// The characters a right-aligned value box `twips` wide holds at 8 point:
// digits 89 twips wide, the leading blank and the point about half that.
constexpr int charsIn(double twips) { return static_cast<int>((twips - 88) / 89) + 1; }

// A number and the characters of the box that shows it.
struct Boxed {
  double value = 0;
  int widest = 0;
};

// The most decimals, up to kMostMoreDecimals, a group of numbers written
// through `pattern` takes beyond it: another is taken only where every box
// that holds its number with each of the pattern's places written holds it
// with one more. A number already too wide for its box (shown in exponent
// form) sets no bound.
int roomFor(std::span<const Boxed> boxes, const QString& pattern);

// Checks held to one limit, in boxes that hold at most `room` more decimals:
// the limit and every value take the same decimals, the fewest that make
// each pair read as its verdict (a stress of 110.40003 is "110.40003" beside
// "110.4", never "110.4" beside "110.4" and "exceeded"). Where none that fit
// do (a failure by less than the last of them), the failing value is shown
// one unit of that decimal past the limit as shown: on the safe side by less
// than that digit, never beside equal numbers. `showValues` writes each
// value (its own box), in the order of the checks.
struct ShownGroup {
  QString limit;
  std::vector<QString> values;
};
ShownGroup showBesideOneLimit(std::span<const Check> checks, std::span<const ShowWith> showValues,
                              const ShowWith& showLimit, int room);
// ... one check.
ShownCheck showCheck(const Check& c, const ShowWith& showValue, const ShowWith& showLimit, int room);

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
ShownCheck showCheck(const Check& c, const ShowWith& showValue, const ShowWith& showLimit);
// ... both through one pattern.
ShownCheck showCheck(const Check& c, const QString& pattern);

}  // namespace kit
