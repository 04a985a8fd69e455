#pragma once
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

#include "kit/atomicfile.h"

namespace kit {

// One value of a sequential value file. It keeps how it was written: empty,
// a quoted string, a bare number (with its text as read, so a value can be
// written back exactly as it came) or a truth value.
struct SeqValue {
  enum class Kind { Empty, String, Number, Bool, Invalid };
  Kind kind = Kind::Empty;
  QString text;        // string content, or the number's text as read/written
  double number = 0;   // for Number
  bool truth = false;  // for Bool

  static SeqValue fromEmpty() { return {}; }
  static SeqValue fromString(const QString& s);
  static SeqValue fromNumber(double v);
  static SeqValue fromInt(long long v);
  static SeqValue fromBool(bool b);

  bool isEmpty() const { return kind == Kind::Empty; }
  bool isString() const { return kind == Kind::String; }
  bool isNumber() const { return kind == Kind::Number; }
  bool isBool() const { return kind == Kind::Bool; }
  // A number within the double range by its text too: "1e400" reads as the
  // number 0 but is not one.
  bool isFiniteNumber() const;

  // As text for a text field or caption: strings as they are, numbers in
  // their general form, truth values "True"/"False", empty as "".
  QString toText() const;
  // As an option or visibility: a truth value, or a number (non-zero true).
  std::optional<bool> toBool() const;
  // As a check-box value or other integer: a number with no fraction.
  std::optional<long long> toInt() const;
  std::optional<double> toNumber() const;

  bool operator==(const SeqValue& o) const;
};

// Writer with the semantics of the sequential "Write" statement: the values of
// one statement are separated by commas; a statement either ends its line
// (CR LF) or leaves it open (a trailing comma). Strings are written between
// double quotes unchanged, truth values as #TRUE#/#FALSE#, numbers bare.
class SeqWriter {
 public:
  enum class LineEnd { Close, Open };
  void write(std::initializer_list<SeqValue> values, LineEnd end = LineEnd::Close);
  void write(const std::vector<SeqValue>& values, LineEnd end = LineEnd::Close);
  // Bytes in the 8-bit code page of the data files (Windows-1252).
  QByteArray bytes() const { return out_; }

 private:
  QByteArray out_;
};

// Reads every value of a sequential value file, one after another; commas and
// line ends (CR LF, LF or CR) alike separate values, blanks before a value are
// skipped. A quoted value runs to the next double quote; anything after it up
// to the separator is dropped. Two separators in a row hold an empty value, so
// "0,<CR><LF>" ends with an empty value; a trailing comma at the very end of
// the file (a last statement that left its line open) adds no value.
// With lines, the line (from 1) each value starts on goes there too.
std::vector<SeqValue> readSeqValues(const QByteArray& bytes, std::vector<int>* lines = nullptr);

// The data files' code page.
QByteArray toWindows1252(const QString& s, bool* lossless = nullptr);
QString fromWindows1252(const QByteArray& b);
// A text read from a file, as a message quotes it. The files are read as
// Windows-1252; a text whose bytes are UTF-8 (a file written by another
// program) is given as UTF-8, so the user reads what the file holds ("Ø"),
// not its bytes taken one by one ("Ã˜").
QString quotedFromFile(const QString& text);

// The whole of a file, or nothing with the cause in error.
std::optional<QByteArray> readWholeFile(const QString& path, QString* error = nullptr);

}  // namespace kit
