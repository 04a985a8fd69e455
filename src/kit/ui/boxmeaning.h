#pragma once
// A box whose meaning an option gives: a tolerance typed as a percentage of
// a wall or as a length, as its kind option says. The box is declared once
// with each option and the range that option gives it, so its kind, unit and
// band follow the option chosen. Choosing another of them treats what the
// box holds as a units switch does: converted where the window gives an
// exact conversion (a percentage of the one wall it applies to), else
// emptied with the word naming it. A value relabelled would state a design
// the person never typed.
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "kit/inputranges.h"

class QLineEdit;

namespace kit {

class OptionButton;

struct Meaning {
  OptionButton* option;
  FieldRange range;
  // What a value of the box is under the option, as a message says it ("a
  // percentage of the wall", "a length"); the unit is added.
  QString words;
};

struct BoxMeanings {
  QList<Meaning> meanings;
  // The value typed under meaning `from` (an index of `meanings`) as it
  // reads under `to`; none where nothing converts it exactly (the wall it
  // applies to not typed, or more than one wall of differing thickness).
  std::function<std::optional<double>(double value, int from, int to)> convert = {};
  // Whether the options give the box its meaning now; where they do not
  // (the box holds another kind for the design chosen, which the window
  // declares), a choice changes neither its range nor its value.
  std::function<bool()> given = {};
};

// The box takes the range of the option chosen (the first where none is),
// and each later choice of another of the options converts or empties what
// it holds.
void declareMeanings(QLineEdit* box, BoxMeanings how);
// Whether the box's meaning comes from options (declareMeanings).
bool meaningDeclared(const QLineEdit* box);

// A mill tolerance box: a percentage of the nominal wall under `percent`, a
// length (of `length`'s units, a corrosion allowance's band) under `length`.
// It converts exactly where it applies to one wall, or to walls all of one
// thickness, that are typed (`walls`, in the window's length unit: none
// given, none typed or of differing thickness, it is emptied with the word).
void declareTolerance(QLineEdit* box, OptionButton* percent, OptionButton* length, const FieldRange& lengthRange,
                      std::function<QList<double>()> walls, std::function<bool()> given = {});

// While a window takes a data file's values: an option chosen changes the
// meaning of its boxes without converting them, as the file holds each value
// under the option it holds.
class MeaningsAsRead {
 public:
  explicit MeaningsAsRead(QWidget* window);
  ~MeaningsAsRead();
  MeaningsAsRead(const MeaningsAsRead&) = delete;
  MeaningsAsRead& operator=(const MeaningsAsRead&) = delete;

 private:
  QPointer<QWidget> window_;
};

}  // namespace kit
