#pragma once
// A check's value and the limit it is held to, as a window and its report
// show them. The verdict is decided on the unrounded values; the shown pair
// must read as it does. A stress a hair over its allowable rounds to the same
// digits ("110.4" beside "110.4 exceeded"), and an allowable rounded up reads
// above a load that fails it ("1227.06" against "1227.1"): such a pair takes
// as many more decimals as make the failure (or the pass) visible, the way
// the tee's areas do, as far as its boxes hold them. Past that (or past a
// double's digits) the computed number of the pair is shown one unit of its
// last decimal past the other: the digits of a verdict never widen a number
// past its box, and never leave a failure beside an equal-looking limit.
// Qt Core only: the caption writers use it.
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

// Which number of a pair is moved where no decimals its box holds tell the
// two apart: the computed one. A number shown as typed never moves.
enum class Moves : unsigned char {
  Value,  // the value (a stress beside its allowable)
  Limit,  // the limit (a least radius beside the radius typed)
};

struct Check {
  double value = 0;
  double limit = 0;
  bool fails = false;          // the verdict, taken on the unrounded values
  Fails side = Fails::Above;
  bool magnitude = false;      // the value is held by its size (a signed load or stress)
  Moves moves = Moves::Value;
};

// A check's value and limit as shown.
struct ShownCheck {
  QString value, limit;
};

// Whether a value and a limit read as failing the check (compared as shown).
bool readsFailing(const Check& c, double value, double limit);

// A number as its caption shows it with `more` decimals beyond its pattern.
using ShowWith = std::function<QString(double v, int more)>;

// The most decimals added: past them a double's 15 digits are spent. The
// room of a number whose text runs free (a report line, a note).
inline constexpr int kMostMoreDecimals = 8;

// The decimals, up to `room` (what the boxes hold beyond the patterns), to
// add to every value and limit of a group of checks (one allowable beside
// several stresses, a table of one pattern): the fewest that make each shown
// pair read as its verdict, or all the room where none that fit do (a
// failure by less than the last of them, or by a double's last bit). Such a
// pair is then read right by moving one of its numbers (valueBeside,
// limitBeside).
int moreDecimalsFor(std::span<const Check> checks, const ShowWith& showValue, const ShowWith& showLimit, int room);

// A check's value shown with `more` decimals beside its limit as shown
// (`limitShown`, the number of the limit's text). Where the two do not read
// as the verdict, the value is shown one unit of its last decimal past that
// limit on the verdict's side: a failure by less than that digit reads
// failing (on the safe side by less than the digit), never beside equal
// numbers; a pass a hair inside a limit that fails at equality reads inside.
QString valueBeside(const Check& c, const ShowWith& showValue, double limitShown, int more);
// The limit alike beside the value as shown, for a check whose value stands
// as typed (Moves::Limit): a least radius 1 ulp over the radius typed reads
// one unit of its last decimal over it.
QString limitBeside(const Check& c, double valueShown, const ShowWith& showLimit, int more);

// One check's value and limit, each through its writer, with the decimals
// up to `room` that make the pair read as its verdict, the number it moves
// moved where none do.
ShownCheck showCheck(const Check& c, const ShowWith& showValue, const ShowWith& showLimit, int room);
// ... both through one pattern.
ShownCheck showCheck(const Check& c, const QString& pattern, int room);

// Several values held to one limit shown once (a row of stresses beside one
// allowable): the limit and every value take the same decimals, the fewest
// up to `room` that make each pair read as its verdict (a stress of
// 110.40003 is "110.40003" beside "110.4", never "110.4" beside "110.4" and
// "exceeded"); a value no decimals that fit tell from the limit is shown one
// unit of the last past it. With `eachItsOwn`, the limit takes the decimals
// its closest value needs and each value no more than it needs beside it (a
// table whose far values keep their pattern). `showValues` writes each value
// (its own box), in the order of the checks.
struct ShownGroup {
  QString limit;
  std::vector<QString> values;
};
ShownGroup showBesideOneLimit(std::span<const Check> checks, std::span<const ShowWith> showValues,
                              const ShowWith& showLimit, int room, bool eachItsOwn = false);

// A value beside limits the window states in its words ("1.02 <= K <= 5.0",
// "max 60", "exceed 1.0"): shown with the decimals, up to `room`, that put it
// on the side of each bound it lies on (a K of 5.0004 is no "5." beside
// "<= 5.0"); where none that fit do, one unit of its last decimal past the
// bound. Each bound is where the value fails on `side` of it.
struct StatedBound {
  double at;
  Fails side;
};
QString againstStatedBounds(double value, const ShowWith& shown, std::initializer_list<StatedBound> bounds, int room);

// The characters a right-aligned value box `twips` wide holds at 8 point:
// digits 89 twips wide, the leading blank and the point about half that.
constexpr int charsIn(double twips) { return static_cast<int>((twips - 88) / 89) + 1; }

// A number and the box that shows it: the characters it holds, where its
// writer counts them (formattedWithin turns a number longer than that to its
// exponent form), or its width, where the text is measured as drawn.
struct Boxed {
  double value = 0;
  int widest = 0;       // characters; 0: not counted
  double twips = 0;     // width; 0: not measured
  bool framed = false;  // a box drawn with a frame (a panel or a box line)
};
// A number in a box `twips` wide, its text measured as drawn.
constexpr Boxed drawnIn(double value, double twips, bool framed = false) { return {value, 0, twips, framed}; }

// The width of a number's text as a value box draws it at 8 point (Arial,
// or Liberation Sans, plain or bold, on a 96 dpi screen), twips, never less
// than drawn: a digit a little over 6 pixels, the point and a blank over 3,
// a minus over 4, an "E" over 7.
double textTwips(const QString& text);
// The width a value box `twips` wide leaves its text: a pixel for rounding;
// a framed box its frame and the indent of its text besides (6 pixels).
constexpr double textRoom(double twips, bool framed) { return twips - (framed ? 90 : 15); }

// The most decimals, up to kMostMoreDecimals, a group of numbers written
// through `pattern` takes beyond it: another is taken only where every box
// holds its number with each of the pattern's places and that one more
// written (a box its pattern already fills takes none). A number too long
// for its box in `pattern` is measured in the exponent form it takes instead
// (`exponentPattern`, as formattedWithin writes it).
int roomFor(std::span<const Boxed> boxes, const QString& pattern, const QString& exponentPattern = QString());
// ... one box.
int roomFor(const Boxed& box, const QString& pattern, const QString& exponentPattern = QString());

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

}  // namespace kit
