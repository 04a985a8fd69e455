#include "kit/ui/boxmeaning.h"

#include <QLineEdit>
#include <QPointer>
#include <QVariant>
#include <cmath>
#include <memory>

#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/unitswitch.h"

namespace kit {

namespace {

constexpr const char* kAsRead = "kit.meaningsAsRead";
constexpr const char* kDeclared = "kit.meaningDeclared";

// The meaning of one box: the option its value was typed under, and what
// the last change of meaning wrote in it and from which value, so that a
// value converted and converted back shows as typed.
struct State {
  BoxMeanings how;
  int held = -1;
  QString wrote, typed;
  int typedUnder = -1;
};

int chosenOf(const BoxMeanings& how) {
  for (int i = 0; i < how.meanings.size(); ++i)
    if (how.meanings[i].option->value()) return i;
  return -1;
}

bool asRead(const QWidget* box) {
  const QWidget* w = box->window();
  return w && w->property(kAsRead).toInt() > 0;
}

QString wordsOf(const QLineEdit* box, const Meaning& m) {
  const std::optional<bool> si = unitSystemOf(box);
  const Unit u = si.value_or(true) ? m.range.si : m.range.eng;
  return u == Unit::None ? m.words : QStringLiteral("%1 (%2)").arg(m.words, unitWord(u));
}

void change(QLineEdit* box, State& s, int to) {
  const int from = std::exchange(s.held, to);
  if (s.how.given && !s.how.given()) return;
  setFieldRange(box, s.how.meanings[to].range);
  if (from < 0 || from == to || asRead(box)) return;
  const QString text = box->text().trimmed();
  bool number = false;
  double value = text.toDouble(&number);
  // Nothing typed, or 0 (none, whatever the meaning): nothing to move.
  if (text.isEmpty() || !number || !std::isfinite(value) || value == 0) return;
  // Still showing what a conversion wrote (this change of meaning or a units
  // switch since): converted from the exact value, not from its digits.
  const std::optional<double> exact = convertedValue(box);
  if (exact) value = *exact;
  const std::optional<bool> si = unitSystemOf(box);
  const FieldRange& range = s.how.meanings[to].range;
  QString moved;
  std::optional<double> v = s.how.convert ? s.how.convert(value, from, to) : std::nullopt;
  if (v && std::isfinite(*v)) {
    // Back to the kind it was typed in, nothing typed since the last change
    // and the wall as it was: the value as typed (1/3 mm, never 0.333334 mm;
    // 12.5 %, never 12.4999 % after a units switch between).
    const bool back = (box->text() == s.wrote || exact) && s.typedUnder == to &&
                      std::fabs(*v - s.typed.toDouble()) <= 1e-5 * std::fabs(*v);
    if (back) {
      moved = s.typed;
      v = s.typed.toDouble();
    } else {
      moved = bandDigitsText(*v, bandIn(range, si.value_or(true)));
      s.typed = box->text();
      s.typedUnder = from;
    }
  }
  if (!moved.isEmpty()) {
    s.wrote = moved;
    noteConverted(box, moved, *v, si.value_or(true) ? range.si : range.eng);
    box->setText(moved);
    return;
  }
  box->clear();
  msgBox(QStringLiteral("%1 is now %2. No exact factor converts the %3 typed as %4: it has been emptied. Type it as "
                        "%2.")
             .arg(fieldCaption(box), wordsOf(box, s.how.meanings[to]), text, wordsOf(box, s.how.meanings[from])),
         MsgButtons::Ok, MsgIcon::Information, kMsgTitle, box->window());
}

}  // namespace

void declareMeanings(QLineEdit* box, BoxMeanings how) {
  Q_ASSERT_X(!how.meanings.isEmpty(), "kit::declareMeanings", "a box of no meaning");
  auto state = std::make_shared<State>();
  state->how = std::move(how);
  state->held = chosenOf(state->how);
  setFieldRange(box, state->how.meanings[std::max(0, state->held)].range);
  box->setProperty(kDeclared, true);
  const QPointer<QLineEdit> guarded(box);
  for (int i = 0; i < state->how.meanings.size(); ++i)
    QObject::connect(state->how.meanings[i].option, &OptionButton::Click, box, [guarded, state, i] {
      if (guarded && state->how.meanings[i].option->value()) change(guarded, *state, i);
    });
}

bool meaningDeclared(const QLineEdit* box) { return box->property(kDeclared).toBool(); }

void declareTolerance(QLineEdit* box, OptionButton* percent, OptionButton* length, const FieldRange& lengthRange,
                      std::function<QList<double>()> walls, std::function<bool()> given) {
  // Said after the refusal of a tolerance under 0.25 %: a fraction typed for
  // a percent.
  const FieldRange inPercent{.quantity = Quantity::MillTolerance, .adviceBelow = kToleranceInPercent};
  const auto convert = [walls = std::move(walls)](double value, int from, int) -> std::optional<double> {
    const QList<double> t = walls ? walls() : QList<double>{};
    if (t.isEmpty() || !(t.front() > 0) || !std::isfinite(t.front())) return std::nullopt;
    for (double w : t)
      if (w != t.front()) return std::nullopt;
    // t (100 - tol%) / 100 = t - tol: tol = t tol% / 100.
    return from == 0 ? value * t.front() / 100 : 100 * value / t.front();
  };
  declareMeanings(box, {{{percent, inPercent, QStringLiteral("a percentage of the wall")},
                         {length, lengthRange, QStringLiteral("a length")}},
                        convert,
                        std::move(given)});
}

MeaningsAsRead::MeaningsAsRead(QWidget* window) : window_(window) {
  if (window_) window_->setProperty(kAsRead, window_->property(kAsRead).toInt() + 1);
}

MeaningsAsRead::~MeaningsAsRead() {
  if (window_) window_->setProperty(kAsRead, window_->property(kAsRead).toInt() - 1);
}

}  // namespace kit
