#pragma once
// Result captions as a calculation's caption writer produces them: for each
// window (by its defined name), label name -> caption text, colour,
// visibility and top position. The caption writers format with the windows'
// patterns here, and verdicts that compare shown numbers read the captions
// back; a window then applies the sheet to its labels. Qt Core only, so the
// caption writers stay testable without a window.
#include <QMap>
#include <QString>
#include <initializer_list>

namespace kit {

// Window-system colours, red in the low byte.
inline constexpr int kRed = 0x0000FF;
inline constexpr int kBlue = 0xFF0000;
inline constexpr int kBlack = 0x000000;
inline constexpr int kGreen = 0x008000;

struct Caption {
  bool hasText = false;
  QString text;
  int color = -1;    // -1: design colour
  int visible = -1;  // -1: as designed, 0 hidden, 1 shown
  int top = -1;      // twips; -1 as designed
  int height = -1;   // twips; -1 as designed
  // Words a value failing its check is heard with ("over allowable"); empty
  // where it passes. Set with the colour, they go with it, or alone where a
  // status cell beside the value tells its check (judged).
  QString failing;
  bool judged = false;
};

// What a value shown in red for failing its check is heard with.
inline const char* const kOverAllowable = "over allowable";

class CaptionSheet {
 public:
  using Labels = QMap<QString, Caption>;

  void set(const QString& window, const QString& label, const QString& text);
  // The colour alone: a value coloured so is not heard as failing.
  void color(const QString& window, const QString& label, int c) {
    Caption& k = at(window, label);
    k.color = c;
    k.failing.clear();
  }
  // A value's check: red and heard with the failing words when it fails,
  // passColour when it passes.
  void check(const QString& window, const QString& label, bool fails, int passColour = kBlue,
             const QString& failing = QString::fromLatin1(kOverAllowable)) {
    color(window, label, fails ? kRed : passColour);
    if (fails) at(window, label).failing = failing;
  }
  // A value whose check a status cell beside it tells ("*FAIL*" in red; the
  // value keeps its colour): heard with the failing words when it fails.
  void judgedBeside(const QString& window, const QString& label, bool fails,
                    const QString& failing = QString::fromLatin1(kOverAllowable)) {
    Caption& k = at(window, label);
    k.judged = true;
    k.failing = fails ? failing : QString();
  }
  void show(const QString& window, const QString& label, bool on = true) {
    at(window, label).visible = on ? 1 : 0;
  }
  void hide(const QString& window, const QString& label) { show(window, label, false); }
  void hide(const QString& window, std::initializer_list<const char*> labels);
  void top(const QString& window, const QString& label, int twips) { at(window, label).top = twips; }
  void height(const QString& window, const QString& label, int twips) { at(window, label).height = twips; }

  // Another label's colour and failing words, as set so far.
  void copyLook(const QString& window, const QString& label, const QString& fromWindow, const QString& fromLabel) {
    const Caption* from = find(fromWindow, fromLabel);
    Caption& k = at(window, label);
    k.color = from ? from->color : -1;
    k.failing = from ? from->failing : QString();
  }

  QString text(const QString& window, const QString& label) const;
  double val(const QString& window, const QString& label) const;  // leading number (Val)
  bool has(const QString& window, const QString& label) const;
  int colorOf(const QString& window, const QString& label) const;   // -1 when never set
  int visibleOf(const QString& window, const QString& label) const; // -1 when never set
  const Labels& window(const QString& window) const;
  QList<QString> windows() const { return w_.keys(); }
  void clear() { w_.clear(); }

 private:
  Caption& at(const QString& window, const QString& label) { return w_[window][label]; }
  const Caption* find(const QString& window, const QString& label) const;
  QMap<QString, Labels> w_;
};

}  // namespace kit
