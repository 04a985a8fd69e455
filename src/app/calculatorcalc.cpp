/*
 * Turns each key press into a change of one CalculatorState. press drops a key whose group is
 * disabled and hands the others to apply, whose switch sends digits and the point to display, an
 * operation to dofunckeys and Equals to pressequal. The display text is itself the operand:
 * value() parses it afresh, so a step that needs the number must read it before the display is
 * cleared or rewritten. The enabled flags carry the order of calls, letting an operation through
 * only while none is pending.
 */
#include "app/calculatorcalc.h"

#include <cmath>

#include "kit/format.h"
#include "kit/val.h"

namespace app {

bool CalculatorEngine::enabled(CalcKey k) const {
  // Both range tests rest on the order of CalcKey, D0 to Point and Add to Divide, so a key
  // inserted inside either run joins its group.
  if ((k >= CalcKey::D0 && k <= CalcKey::Point) || k == CalcKey::ClearEntry)
    return s_.numbersEnabled;
  if (k >= CalcKey::Add && k <= CalcKey::Divide) return s_.operationsEnabled;
  if (k == CalcKey::Equals) return s_.equalsEnabled;
  return true;
}

void CalculatorEngine::press(CalcKey k) {
  if (enabled(k)) apply(k);
}

double CalculatorEngine::value() const { return kit::Val(s_.display); }

QString CalculatorEngine::text(double v) {
  if (!std::isfinite(v)) return QString::fromLatin1(kOverflowText);
  return kit::generalText(v);
}

void CalculatorEngine::show(double v) { s_.display = text(v); }

// Memory arithmetic that leaves the range of a double keeps the memory.
void CalculatorEngine::toMemory(double m) {
  if (std::isfinite(m)) s_.memory = m;
  else s_.display = QString::fromLatin1(kOverflowText);
}

// display / checkpoint / dodisplay: a number key appends to the display; a
// second decimal point is dropped.
void CalculatorEngine::display(const QString& key) {
  s_.key = key;
  s_.entry = s_.display + key;
  if (key == QLatin1String(".")) {
    // The key has already been appended, so a second point is cut off again: "1.5" becomes "1.5."
    // and then "1.5".
    if (s_.decimalFlag == QLatin1String("True")) s_.entry.chop(1);
    else s_.decimalFlag = QStringLiteral("True");
  }
  s_.display = s_.entry;
  s_.equalsEnabled = true;
}

void CalculatorEngine::dofunckeys(const char* op, const char* label) {
  s_.dofunction = QString::fromLatin1(op);
  s_.funclabel = QString::fromLatin1(label);
  s_.equalsEnabled = false;
  s_.operationsEnabled = false;
  // The first operand is read before the display is emptied below. In 12 + 3 = it takes 12 here,
  // and pressequal later finds 3 on the display.
  if (s_.functioncalled == QLatin1String("no")) s_.first = value();
  s_.display.clear();
  s_.functioncalled = QStringLiteral("yes");
  s_.decimalFlag.clear();
  s_.numbersEnabled = true;
}

void CalculatorEngine::pressequal() {
  s_.second = value();
  s_.decimalFlag = QStringLiteral("False");
  s_.display.clear();
  const QString& op = s_.dofunction;
  if (op == QLatin1String("divide") && s_.second == 0) {
    s_.entry = QString::fromLatin1(kDivideByZero);
  } else {
    // Starts from the earlier result, so an unmatched operation, such as the initial "Needed",
    // shows that result again, or an empty display when there is none.
    std::optional<double> r = s_.result;
    if (op == QLatin1String("add")) r = s_.first + s_.second;
    else if (op == QLatin1String("minus")) r = s_.first - s_.second;
    else if (op == QLatin1String("times")) r = s_.first * s_.second;
    else if (op == QLatin1String("divide")) r = s_.first / s_.second;
    // A result beyond the range of a double is shown as an error, not kept.
    if (r && std::isfinite(*r)) s_.result = r;
    s_.entry = r ? text(*r) : QString();
  }
  s_.display = s_.entry;
  // Digits would otherwise be appended to the result; an operation or Clear all lets them in
  // again.
  s_.numbersEnabled = false;
}

// pi, sin, cos, tan: "=" stays usable while an operation is pending.
void CalculatorEngine::keyFunction(double v, const char* label) {
  show(v);
  s_.funclabel = QString::fromLatin1(label);
  s_.equalsEnabled = s_.functioncalled != QLatin1String("no");
  s_.numbersEnabled = false;
}

void CalculatorEngine::apply(CalcKey k) {
  const double v = value();
  // An entry of 90 gives 2 * 90 * kPi / 360, about 1.5708.
  const double radians = 2 * v * kPi / 360;
  const auto endFunction = [&](const char* label) {
    s_.funclabel = QString::fromLatin1(label);
    s_.numbersEnabled = false;
    s_.equalsEnabled = false;
  };
  switch (k) {
    case CalcKey::Point: display(QStringLiteral(".")); break;
    case CalcKey::ChangeSign:
      s_.funclabel = QStringLiteral("-/+");
      show(v * -1);
      break;
    case CalcKey::Add: dofunckeys("add", "+"); break;
    case CalcKey::Minus: dofunckeys("minus", "--"); break;
    case CalcKey::Times: dofunckeys("times", "x"); break;
    case CalcKey::Divide: dofunckeys("divide", "/"); break;
    case CalcKey::Equals:
      s_.operationsEnabled = true;
      pressequal();
      s_.functioncalled = QStringLiteral("no");
      s_.funclabel = QStringLiteral("=");
      s_.equalsEnabled = false;
      break;
    case CalcKey::ClearAll:
      s_.first = s_.second = 0;
      s_.result = 0.0;
      s_.funclabel = QStringLiteral("CLA");
      s_.display.clear();
      s_.functioncalled = QStringLiteral("no");
      s_.numbersEnabled = true;
      s_.operationsEnabled = true;
      break;
    case CalcKey::ClearEntry:
      // Deleting the point frees it for the next entry: "12." becomes "12" and a new point is
      // accepted.
      if (s_.display.endsWith(QLatin1Char('.'))) s_.decimalFlag = QStringLiteral("False");
      if (!s_.display.isEmpty()) s_.entry = s_.display.chopped(1);
      s_.display = s_.entry;
      s_.funclabel = QStringLiteral("CLE");
      break;
    case CalcKey::Store:
      // Cleared first, because toMemory may put the overflow text on the display and clearing
      // afterwards would wipe it.
      s_.display.clear();
      toMemory(v);
      s_.funclabel = QStringLiteral("Store");
      s_.numbersEnabled = false;
      break;
    case CalcKey::Recall:
      show(s_.memory);
      s_.funclabel = QStringLiteral("Recall");
      s_.equalsEnabled = true;
      break;
    case CalcKey::MemAdd:
      toMemory(s_.memory + v);
      s_.funclabel = QStringLiteral("Mem +");
      break;
    case CalcKey::MemMinus:
      toMemory(s_.memory - v);
      s_.funclabel = QStringLiteral("Mem --");
      break;
    case CalcKey::ClearMem:
      s_.memory = 0;
      s_.display.clear();
      s_.funclabel = QStringLiteral("Clr mem");
      break;
    case CalcKey::Square:
      show(std::pow(v, 2));
      endFunction("x^2");
      break;
    case CalcKey::Root:
      if (v < 0) s_.display = QString::fromLatin1(kNoRealRoot);
      else show(std::sqrt(v));
      endFunction("root");
      break;
    case CalcKey::Reciprocal:
      if (v == 0) s_.display = QString::fromLatin1(kDivideByZero);
      else show(1 / v);
      endFunction("1/x");
      break;
    case CalcKey::Pi: keyFunction(kPi, "pi"); break;
    case CalcKey::Sin: keyFunction(std::sin(radians), "sin"); break;
    case CalcKey::Cos: keyFunction(std::cos(radians), "cos"); break;
    case CalcKey::Tan: keyFunction(std::tan(radians), "tan"); break;
    default:  // digits
      // The distance from D0 is the digit, so D7 gives "7". A new key without a case of its own
      // would land here as well.
      display(QString::number(static_cast<int>(k) - static_cast<int>(CalcKey::D0)));
      break;
  }
}

}  // namespace app
