#pragma once
// The pressure component drawings, one routine each for the window's picture
// box and the printed page: the five sketches and the formula pictures of
// the blind and cap results boxes. Each draws in twips from (0, 0) of its box.
#include <QString>

namespace kit {
class Canvas;
}

namespace components {

// Sketch boxes at (7440, 720) on Varicomp.
inline constexpr double kSketchWidth = 4335, kSketchHeight = 3855;
void drawBlind(kit::Canvas& c);
void drawCap(kit::Canvas& c);
void drawMitre(kit::Canvas& c, bool cen);
void drawReducer(kit::Canvas& c);

// The stiffener section beside the stiffener details, in its own box.
inline constexpr double kStiffenerW = 1695, kStiffenerH = 3255;
void drawStiffener(kit::Canvas& c);

// The results boxes: the blind's Picture3 (3135 x 1215), the cap's Picture1
// (3975 x 735) and Picture2 (2895 x 975). The formulas alone; with texts the
// caption, value and unit labels at their places as well (for the page).
struct BoxText {
  double left, top;
  QString text;
};
inline constexpr double kBlindBoxW = 3135, kBlindBoxH = 1215;
inline constexpr double kCapBox1W = 3975, kCapBox1H = 735;
inline constexpr double kCapBox2W = 2895, kCapBox2H = 975;
void drawBlindFormula(kit::Canvas& c);
void drawCapRows(kit::Canvas& c);
void drawCapFormula(kit::Canvas& c);
// Texts of a box's labels drawn at their places (8 pt Arial, black).
void drawTexts(kit::Canvas& c, const BoxText* texts, int n);

}  // namespace components
