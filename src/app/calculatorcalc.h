#pragma once
#include <QString>
#include <optional>

namespace app {

// The keys of the calculator.
enum class CalcKey {
  D0, D1, D2, D3, D4, D5, D6, D7, D8, D9, Point, ChangeSign,
  Add, Minus, Times, Divide, Equals, ClearAll, ClearEntry,
  Store, Recall, MemAdd, MemMinus, ClearMem,
  Pi, Reciprocal, Root, Square, Sin, Cos, Tan
};

// Everything the calculator window shows and remembers. Numbers on the
// display are general texts; the display is read back with Val (a message
// reads 0). Empty operands read 0; an empty result shows an empty display.
struct CalculatorState {
  QString display;                         // display1
  QString funclabel;                       // the last function key
  QString functioncalled = "no";           // "yes" while an operation is pending
  QString dofunction = "Needed";           // "add", "minus", "times", "divide"
  QString key;                             // last number key: a digit or "."
  QString entry;                           // what the next display update shows
  QString decimalFlag = "False";           // "True" once the entry holds a point
  double first = 0, second = 0;            // operands
  std::optional<double> result;            // empty until a calculation or Clear all
  double memory = 0;
  bool numbersEnabled = true;              // digits, ".", Clear entry
  bool operationsEnabled = true;           // + - x /
  bool equalsEnabled = true;
};

// The calculator's key logic. Keys of a disabled group are ignored, as their
// buttons cannot be pressed. Arithmetic that leaves the range of a double
// shows kOverflowText like the other error texts and keeps the result and
// memory registers as they were.
class CalculatorEngine {
 public:
  // Degrees to radians and the pi key use this value of pi.
  static constexpr double kPi = 3.141592654;
  static constexpr const char* kDivideByZero = "Cannot divide by 0";
  static constexpr const char* kNoRealRoot = "No real root to -ve no.";
  static constexpr const char* kOverflowText = "Overflow";

  const CalculatorState& state() const { return s_; }
  bool enabled(CalcKey k) const;
  void press(CalcKey k);

 private:
  void apply(CalcKey k);
  double value() const;
  static QString text(double v);
  void show(double v);
  void toMemory(double m);
  void display(const QString& key);
  void dofunckeys(const char* op, const char* label);
  void pressequal();
  void keyFunction(double v, const char* label);

  CalculatorState s_;
};

}  // namespace app
