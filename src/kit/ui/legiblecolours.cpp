#include "kit/ui/legiblecolours.h"

#include <QAbstractButton>
#include <QHash>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kit {
namespace {

// The colours as the window gave them (0x00BBGGRR); "forecolor" is the
// builder's name for a control's letters.
const char* const kLetters = "forecolor";
const char* const kGround = "kit.groundColour";
const char* const kGroundLetters = "kit.groundLetters";
// A white plate put under letters no shade of their hue reads on the ground
// around; what the control filled before, to give it back.
const char* const kPlate = "kit.plate";
const char* const kPlateOver = "kit.plateOver";

// The darkest a shade goes (its brightest channel) and how far towards white,
// still showing its hue: a red no darker than 0x800000 reads red, a blue no
// paler than 60 % white blue.
constexpr int kDarkest = 0x80;
constexpr int kPalest = 153;  // of 255

QColor fromBgr(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

int intProperty(const QWidget* w, const char* name) {
  const QVariant v = w->property(name);
  return v.isValid() ? v.toInt() : -1;
}

// The contrast a shade is chosen for: a little over kLeastTextContrast, as
// the style shades the inside of a frame a little darker than the window it
// stands in (about 3 % less light), which the ground known here does not tell.
constexpr double kAimedContrast = 4.8;

bool reads(const QColor& a, const QColor& b) { return contrastRatio(a, b) >= kAimedContrast; }

// The shade of c, darker or paler, nearest to it that reads against
// `other`; invalid where none that keeps its hue does.
QColor shadeReading(const QColor& c, const QColor& other, bool darker) {
  if (darker) {
    const int top = std::max({c.red(), c.green(), c.blue()});
    for (int s = top; s >= kDarkest; --s) {
      const auto at = [&](int ch) { return int(std::lround(double(ch) * s / top)); };
      const QColor d(at(c.red()), at(c.green()), at(c.blue()));
      if (reads(d, other)) return d;
    }
    return {};
  }
  for (int t = 0; t <= kPalest; ++t) {
    const auto at = [&](int ch) { return ch + int(std::lround(double(255 - ch) * t / 255)); };
    const QColor p(at(c.red()), at(c.green()), at(c.blue()));
    if (reads(p, other)) return p;
  }
  return {};
}

// The nearest shade of c that reads against `other`: away from it in
// lightness first, the other way where that cannot.
QColor searchReading(const QColor& c, const QColor& other) {
  if (reads(c, other)) return c;
  const bool darker = relativeLuminance(other) >= relativeLuminance(c);
  const QColor first = shadeReading(c, other, darker);
  return first.isValid() ? first : shadeReading(c, other, !darker);
}

// searchReading, each pair worked out once: a results window settles the
// same few pairs on each of its coloured controls at every show, and a search
// costs up to 250 contrast ratios (six powers each).
QColor nearestReading(const QColor& c, const QColor& other) {
  if (c.spec() != QColor::Rgb || other.spec() != QColor::Rgb) return searchReading(c, other);
  thread_local QHash<QPair<quint64, quint64>, QColor> known;
  const QPair<quint64, quint64> key(quint64(c.rgba64()), quint64(other.rgba64()));
  if (const auto it = known.constFind(key); it != known.cend()) return *it;
  if (known.size() >= 4096) known.clear();
  return *known.insert(key, searchReading(c, other));
}

// What a control's letters are drawn on: a field's base, a button's face,
// else its own fill, else the fill of the nearest container that paints
// its background (a filled frame, the window).
QColor groundUnder(const QWidget* w) {
  if (qobject_cast<const QLineEdit*>(w)) return w->palette().color(QPalette::Base);
  if (qobject_cast<const QPushButton*>(w)) return w->palette().color(QPalette::Button);
  if (w->autoFillBackground() && !w->property(kPlate).toBool()) return w->palette().color(w->backgroundRole());
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (p->autoFillBackground() || p->isWindow()) return p->palette().color(p->backgroundRole());
  return w->palette().color(QPalette::Window);
}

// Sets a role of a control's palette where it differs: each palette set is
// a new one to the style's caches (kit/ui/stablepalettes.h).
void putColour(QPalette& p, QPalette::ColorRole role, const QColor& c, bool& changed) {
  for (int g = 0; g < QPalette::NColorGroups; ++g)
    if (p.color(QPalette::ColorGroup(g), role) != c || !(p.isBrushSet(QPalette::ColorGroup(g), role))) {
      p.setColor(role, c);
      changed = true;
      return;
    }
}

void putLetters(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  bool changed = false;
  putColour(p, QPalette::WindowText, c, changed);
  if (qobject_cast<QLineEdit*>(w)) putColour(p, QPalette::Text, c, changed);
  if (qobject_cast<QAbstractButton*>(w)) putColour(p, QPalette::ButtonText, c, changed);
  if (changed) w->setPalette(p);
}

void putGround(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  bool changed = false;
  putColour(p, QPalette::Window, c, changed);
  putColour(p, QPalette::Base, c, changed);
  if (changed) w->setPalette(p);
  w->setAutoFillBackground(true);
}

void putPlate(QWidget* w, bool on) {
  const bool has = w->property(kPlate).toBool();
  if (on == has) return;
  if (on) {
    w->setProperty(kPlateOver, w->autoFillBackground() ? QVariant(w->palette().color(w->backgroundRole())) : QVariant());
    w->setProperty(kPlate, true);
    putGround(w, Qt::white);
    return;
  }
  const QVariant over = w->property(kPlateOver);
  w->setProperty(kPlate, QVariant());
  w->setProperty(kPlateOver, QVariant());
  if (over.isValid()) putGround(w, over.value<QColor>());
  else w->setAutoFillBackground(false);
}

// Shows one control's coloured ground and letters in their legible shades.
void settle(QWidget* w) {
  const int letters = lettersColour(w), ground = groundColour(w);
  if (ground >= 0) {
    const int on = intProperty(w, kGroundLetters);
    const QColor text = on >= 0 ? fromBgr(on) : letters >= 0 ? fromBgr(letters) : w->palette().color(QPalette::WindowText);
    QColor shown = fromBgr(ground);
    if (saysSomething(shown) && !saysSomething(text))
      if (const QColor g = legibleGround(shown, text); g.isValid()) shown = g;
    putGround(w, shown);
    if (on >= 0 && letters < 0) putLetters(w, text);
  }
  if (letters < 0) return;
  const QColor meaning = fromBgr(letters);
  if (!saysSomething(meaning)) {
    putPlate(w, false);
    putLetters(w, meaning);
    return;
  }
  QColor shade = legibleLetters(meaning, groundUnder(w));
  // No shade of its hue reads on the ground around (red on mid grey): the
  // letters take a white plate, unless the control is filled by a ground
  // that says something itself.
  const bool plate = !shade.isValid() && ground < 0 && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QPushButton*>(w);
  putPlate(w, plate);
  if (plate) shade = legibleLetters(meaning, Qt::white);
  putLetters(w, shade.isValid() ? shade : meaning);
}

}  // namespace

double relativeLuminance(const QColor& c) {
  const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool saysSomething(const QColor& c) {
  const int hi = std::max({c.red(), c.green(), c.blue()}), lo = std::min({c.red(), c.green(), c.blue()});
  return hi - lo >= 0x40;
}

QColor legibleLetters(const QColor& meaning, const QColor& ground) { return nearestReading(meaning, ground); }

QColor legibleGround(const QColor& meaning, const QColor& letters) { return nearestReading(meaning, letters); }

void setLettersColour(QWidget* w, int bgr) {
  if (bgr < 0) {
    w->setProperty(kLetters, QVariant());
    putPlate(w, false);
    if (const QWidget* parent = w->parentWidget()) putLetters(w, parent->palette().color(QPalette::WindowText));
    return;
  }
  w->setProperty(kLetters, bgr);
  settle(w);
}

void setGroundColour(QWidget* w, int bgr, int letters) {
  if (bgr < 0) {
    w->setProperty(kGround, QVariant());
    w->setProperty(kGroundLetters, QVariant());
    if (const QWidget* parent = w->parentWidget()) {
      QPalette p = w->palette();
      bool changed = false;
      putColour(p, QPalette::Window, parent->palette().color(QPalette::Window), changed);
      putColour(p, QPalette::Base, parent->palette().color(QPalette::Base), changed);
      if (changed) w->setPalette(p);
    }
    w->setAutoFillBackground(false);
    if (const QWidget* parent = w->parentWidget(); parent && lettersColour(w) < 0)
      putLetters(w, parent->palette().color(QPalette::WindowText));
    if (lettersColour(w) >= 0) settle(w);
    return;
  }
  w->setProperty(kGround, bgr);
  w->setProperty(kGroundLetters, letters >= 0 ? QVariant(letters) : QVariant());
  putPlate(w, false);
  settle(w);
}

int lettersColour(const QWidget* w) { return intProperty(w, kLetters); }
int groundColour(const QWidget* w) { return intProperty(w, kGround); }

void settleColours(QWidget* window) {
  if (!window) return;
  // Containers come before what they hold: a frame's ground is settled
  // before the letters on it.
  const auto coloured = [](const QWidget* w) { return lettersColour(w) >= 0 || groundColour(w) >= 0; };
  if (coloured(window)) settle(window);
  for (QWidget* w : window->findChildren<QWidget*>())
    if (coloured(w)) settle(w);
}

}  // namespace kit
