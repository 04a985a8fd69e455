#pragma once
// The flange result captions as a calculation produces them: for each results
// window, label name -> caption text, colour, visibility and top position.
// The calculations write here (formatting with the windows' patterns and
// reading captions back for the percentage checks); the results windows
// apply the sheet to their labels.
#include <QMap>
#include <QString>

namespace flange {

enum class Win { Out1, Out2, Out3, Warn, Blind, Check };
constexpr int kWinCount = 6;

// Window-system colours, red in the low byte.
constexpr int kRed = 255;
constexpr int kBlue = 0xFF0000;

struct Caption {
  bool hasText = false;
  QString text;
  int color = -1;    // -1: design colour
  int visible = -1;  // -1: as designed, 0 hidden, 1 shown
  int top = -1;      // twips; -1 as designed
};

class CaptionSheet {
 public:
  void set(Win w, const QString& label, const QString& text);
  void color(Win w, const QString& label, int c) { at(w, label).color = c; }
  void show(Win w, const QString& label, bool on = true) { at(w, label).visible = on ? 1 : 0; }
  void hide(Win w, const QString& label) { show(w, label, false); }
  void hide(Win w, std::initializer_list<const char*> labels);
  void top(Win w, const QString& label, int twips) { at(w, label).top = twips; }

  QString text(Win w, const QString& label) const;
  double val(Win w, const QString& label) const;  // leading number of the caption
  bool has(Win w, const QString& label) const { return w_[int(w)].contains(label); }
  int colorOf(Win w, const QString& label) const;
  // -1 when never set
  int visibleOf(Win w, const QString& label) const;
  const QMap<QString, Caption>& window(Win w) const { return w_[int(w)]; }

 private:
  Caption& at(Win w, const QString& label) { return w_[int(w)][label]; }
  QMap<QString, Caption> w_[kWinCount];
};

}  // namespace flange
