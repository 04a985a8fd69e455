#include "tables/standard/sketchdrawings.h"

#include <utility>

#include <QString>
#include <cmath>
#include <algorithm>
#include <cstring>
#include <vector>

#include "kit/canvas.h"

namespace sketches {
namespace {

const QColor kLine(0, 0, 0);
const QColor kDim(0, 0, 160);

// A dimension line with arrow ticks at both ends.
void dimension(kit::Canvas& c, double x1, double y1, double x2, double y2) {
  c.line(x1, y1, x2, y2, kDim);
  const double a = std::atan2(y2 - y1, x2 - x1), s = 60;
  for (double sgn : {1.0, -1.0}) {
    const double bx = sgn > 0 ? x1 : x2, by = sgn > 0 ? y1 : y2;
    c.line(bx, by, bx + sgn * s * std::cos(a + 0.4), by + sgn * s * std::sin(a + 0.4), kDim);
    c.line(bx, by, bx + sgn * s * std::cos(a - 0.4), by + sgn * s * std::sin(a - 0.4), kDim);
  }
}

// A pipe run between two points, drawn as two parallel lines of width w.
void pipe(kit::Canvas& c, double x1, double y1, double x2, double y2, double w) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len == 0) return;
  const double nx = -(y2 - y1) / len * w / 2, ny = (x2 - x1) / len * w / 2;
  c.line(x1 + nx, y1 + ny, x2 + nx, y2 + ny, kLine);
  c.line(x1 - nx, y1 - ny, x2 - nx, y2 - ny, kLine);
  c.line(x1 + nx, y1 + ny, x1 - nx, y1 - ny, kLine);
  c.line(x2 + nx, y2 + ny, x2 - nx, y2 - ny, kLine);
}

// A 90 degree elbow of bend radius r about (cx, cy), from angle a0 (radians).
void elbow(kit::Canvas& c, double cx, double cy, double r, double w, double a0, double sweep) {
  double from = std::min(a0, a0 + sweep), to = std::max(a0, a0 + sweep);
  // The canvas takes angles from 0 to 2 pi; a negative one would draw a radius.
  while (from < 0) from += 2 * M_PI, to += 2 * M_PI;
  c.arc(cx, cy, r + w / 2, from, to, kLine);
  c.arc(cx, cy, r - w / 2, from, to, kLine);
}

void flangeBlock(kit::Canvas& c, double x, double y, double thick, double od) {
  c.box(x, y - od / 2, x + thick, y + od / 2, kLine, kit::Canvas::Box::Outline);
}

void caption(kit::Canvas& c, double x, double y, const QString& t) {
  c.setForeColor(kLine);
  c.moveTo(x, y);
  c.printText(t);
}

}  // namespace

void equalFittings(kit::Canvas& c) {
  c.setFont(QStringLiteral("Arial"), 7);
  // Tee: run from x 500 to 1700 at y 700, outlet up to a cap.
  pipe(c, 500, 700, 1700, 700, 260);
  pipe(c, 1100, 570, 1100, 400, 260);
  c.arc(1100, 400, 130, 0, M_PI, kLine, 0.6);
  dimension(c, 500, 980, 1100, 980);
  dimension(c, 1100, 980, 1700, 980);
  dimension(c, 1400, 570, 1400, 820);
  dimension(c, 1300, 300, 1300, 570);
  // A 45 degree elbow on the left run end, a 90 degree elbow on the right.
  elbow(c, 500, 300, 400, 260, 5 * M_PI / 4, M_PI / 4);
  elbow(c, 1700, 300, 400, 260, 3 * M_PI / 2, M_PI / 2);
  dimension(c, 1700, 1150, 2100, 1150);
  caption(c, 500, 1500, QStringLiteral("Equal tee, cap, 45 and 90 deg elbows"));
}

void reducingFittings(kit::Canvas& c) {
  c.setFont(QStringLiteral("Arial"), 7);
  // Reducer from large (left) to small end, then a reducing tee with its outlet down.
  pipe(c, 200, 800, 500, 800, 420);
  c.line(500, 590, 1100, 680, kLine);
  c.line(500, 1010, 1100, 920, kLine);
  c.line(1100, 680, 1100, 920, kLine);
  dimension(c, 500, 1250, 1100, 1250);
  pipe(c, 1300, 800, 2900, 800, 420);
  pipe(c, 2100, 1010, 2100, 1500, 240);
  dimension(c, 1300, 480, 2100, 480);
  dimension(c, 2100, 480, 2900, 480);
  dimension(c, 2700, 800, 2700, 1500);
}

namespace {
void flangeSection(kit::Canvas& c, bool weldNeck, const FlangeShown& shown) {
  c.setFont(QStringLiteral("Arial"), 7);
  // Half section: face at x 1000 (left), flange ring 600 thick, hub to the right.
  const double face = 1000, thk = 600, axis = 2500, od = 700, bore = 2200;
  c.box(face, od, face + thk, bore, kLine, kit::Canvas::Box::Outline);
  c.box(face - 80, 1600, face, bore, kLine, kit::Canvas::Box::Outline);  // raised face
  if (weldNeck) {
    c.line(face + thk, 1500, face + thk + 900, 1950, kLine);
    c.line(face + thk + 900, 1950, face + thk + 900, bore, kLine);
  } else {
    c.line(face + thk, 1550, face + thk + 400, 1650, kLine);
    c.line(face + thk + 400, 1650, face + thk + 400, bore, kLine);
  }
  c.line(600, axis, 3000, axis, kDim);
  c.circle(face + thk / 2, 1000, 90, kLine);  // bolt hole
  if (shown.t) dimension(c, face, 2850, face + thk, 2850);
  if (shown.hub) dimension(c, face + thk, 3050, face + thk + (weldNeck ? 900 : 400), 3050);
  if (shown.rf) dimension(c, face - 80, 2400, face, 2400);
  for (const auto& [y, on] : {std::pair{od, shown.a}, std::pair{1000.0, shown.c}, std::pair{1600.0, shown.fd}})
    if (on) c.line(face + thk, y, 3200, y, kDim);
}
}  // namespace

void weldNeckFlange(kit::Canvas& c, const FlangeShown& shown) { flangeSection(c, true, shown); }
void slipOnFlange(kit::Canvas& c, const FlangeShown& shown) { flangeSection(c, false, shown); }

namespace {
// The fit-up assemblies of the equal-size compound, each about its flange face
// or first weld (x, y on the run's centre line), bend radius kR, pipe width kW.
constexpr double kR = 380, kW = 180, kFlange = 80, kFlangeOd = 440;
const double kS45 = std::sin(M_PI / 4);

// A flange on the left, its face at x.
void flangeAt(kit::Canvas& c, double x, double y) { flangeBlock(c, x, y, kFlange, kFlangeOd); }
// A flange on top of a vertical outlet, its face at y.
void flangeOnTop(kit::Canvas& c, double x, double y) {
  c.box(x - kFlangeOd / 2, y, x + kFlangeOd / 2, y + kFlange, kLine, kit::Canvas::Box::Outline);
}
// An equal tee: run from x1 to x2 at y, outlet up from the run to y - m.
void teeAt(kit::Canvas& c, double x1, double x2, double y, double m) {
  const double xm = (x1 + x2) / 2;
  c.line(x1, y - kW / 2, xm - kW / 2, y - kW / 2, kLine);
  c.line(xm + kW / 2, y - kW / 2, x2, y - kW / 2, kLine);
  c.line(x1, y + kW / 2, x2, y + kW / 2, kLine);
  c.line(x1, y - kW / 2, x1, y + kW / 2, kLine);
  c.line(x2, y - kW / 2, x2, y + kW / 2, kLine);
  c.line(xm - kW / 2, y - kW / 2, xm - kW / 2, y - m, kLine);
  c.line(xm + kW / 2, y - kW / 2, xm + kW / 2, y - m, kLine);
  c.line(xm - kW / 2, y - m, xm + kW / 2, y - m, kLine);
}
// A thin line to an end that a dimension runs to.
void centreLine(kit::Canvas& c, double x1, double y1, double x2, double y2) { c.line(x1, y1, x2, y2, kDim); }

// Row of three: dimension lines at dimY, under the drawings and above the
// value captions, so no caption stands on a line.
void flangeAndElbow(kit::Canvas& c, double x, double y, double dimY, bool ninety) {
  flangeAt(c, x, y);
  const double cx = x + kFlange, cy = y - kR;
  elbow(c, cx, cy, kR, kW, 3 * M_PI / 2, ninety ? M_PI / 2 : M_PI / 4);
  const double endX = ninety ? cx + kR : cx + kR * kS45;
  centreLine(c, endX, ninety ? cy : y - kR * (1 - kS45), endX, dimY);
  dimension(c, x, dimY, endX, dimY);
}

void ninetyThenFortyFive(kit::Canvas& c, double x, double y, double dimY) {
  // A 90 degree elbow from a vertical inlet at x to a horizontal outlet, then
  // a 45 degree elbow turning down.
  elbow(c, x + kR, y, kR, kW, M_PI / 2, M_PI / 2);
  const double ox = x + kR, oy = y - kR;
  elbow(c, ox, oy + kR, kR, kW, M_PI / 4, M_PI / 4);
  c.line(ox, oy - kW / 2, ox, oy + kW / 2, kLine);  // the weld between them
  const double endX = ox + kR * kS45;
  centreLine(c, x, y, x, dimY);
  centreLine(c, endX, oy + kR * (1 - kS45), endX, dimY);
  dimension(c, x, dimY, endX, dimY);
}
}  // namespace

void equalCompound(kit::Canvas& c) {
  c.setFont(QStringLiteral("Arial"), 7);
  // Upper row: flange and 90, flange and 45, 90 and 45 elbows; the value
  // captions stand under the dimension line at 1250 (and "90+45 deg" there too).
  flangeAndElbow(c, 300, 1000, 1250, true);
  flangeAndElbow(c, 1800, 1000, 1250, false);
  ninetyThenFortyFive(c, 3400, 1000, 1250);
  // Lower row: flange on the tee run, flange on the tee outlet, tee outlet and
  // 90 degree elbow; dimension lines at 3180, the value captions under them.
  const double y = 2900, m = 520;
  flangeAt(c, 300, y);
  teeAt(c, 300 + kFlange, 300 + kFlange + 2 * m, y, m);
  centreLine(c, 300 + kFlange + m, y - m, 300 + kFlange + m, 3180);
  dimension(c, 300, 3180, 300 + kFlange + m, 3180);

  teeAt(c, 1750, 1750 + 2 * m, y, m - kFlange);
  flangeOnTop(c, 1750 + m, y - m);
  centreLine(c, 1750 + m + kFlangeOd / 2, y - m, 1750 + 2 * m + 200, y - m);
  centreLine(c, 1750 + 2 * m, y, 1750 + 2 * m + 200, y);
  dimension(c, 1750 + 2 * m + 150, y - m, 1750 + 2 * m + 150, y);

  teeAt(c, 3250, 3250 + 2 * m, y, m);
  const double bx = 3250 + m, by = y - m;
  elbow(c, bx + kR, by, kR, kW, M_PI / 2, M_PI / 2);
  centreLine(c, bx + kR, by - kR, bx + kR + 350, by - kR);
  centreLine(c, 3250 + 2 * m, y, bx + kR + 350, y);
  dimension(c, bx + kR + 300, by - kR, bx + kR + 300, y);
}

void reducingCompound(kit::Canvas& c) {
  c.setFont(QStringLiteral("Arial"), 7);
  // Flange, reducer, pipe with trunnion leg, 90 degree elbow; and a flange on a tee outlet.
  flangeBlock(c, 300, 1000, 80, 500);
  c.line(380, 900, 800, 850, kLine);
  c.line(380, 1100, 800, 1150, kLine);
  pipe(c, 800, 1000, 1500, 1000, 300);
  elbow(c, 1500, 1400, 400, 300, M_PI / 2, -M_PI / 2);
  dimension(c, 300, 1600, 1900, 1600);
  flangeBlock(c, 3000, 1000, 500, 80);
  pipe(c, 2700, 700, 3700, 700, 300);
  dimension(c, 3900, 700, 3900, 1000);
  // Trunnion legs: welded to the pipe, and on a pad.
  for (double x0 : {300.0, 2600.0}) {
    pipe(c, x0 + 100, 2400, x0 + 1500, 2400, 260);
    pipe(c, x0 + 700, 2530, x0 + 700, 2800, 180);
    if (x0 > 1000) c.box(x0 + 500, 2530, x0 + 900, 2570, kLine, kit::Canvas::Box::Outline);
    dimension(c, x0 + 100, 2880, x0 + 700, 2880);
    dimension(c, x0 + 700, 2880, x0 + 1500, 2880);
  }
}

namespace {
// An angle valve about its centre (canvas twips): a leg to the left and a leg
// down, each ending in a flange or a welding end, with centre-to-face lines.
void angleValve(kit::Canvas& c, double cx, double cy, double leg, bool flanged) {
  const double r = 300, half = 180;
  c.circle(cx, cy, r, kLine);
  c.line(cx - leg, cy - half, cx - r, cy - half, kLine);
  c.line(cx - leg, cy + half, cx - r * 0.8, cy + half, kLine);
  c.line(cx - half, cy + leg, cx - half, cy + r * 0.8, kLine);
  c.line(cx + half, cy + leg, cx + half, cy + r, kLine);
  c.line(cx, cy - r, cx, cy - r - 350, kLine);  // stem
  if (flanged) {
    c.box(cx - leg - 60, cy - 320, cx - leg, cy + 320, kLine, kit::Canvas::Box::Outline);
    c.box(cx - 320, cy + leg, cx + 320, cy + leg + 60, kLine, kit::Canvas::Box::Outline);
  } else {
    c.line(cx - leg, cy - half, cx - leg, cy + half, kLine);
    c.line(cx - half, cy + leg, cx + half, cy + leg, kLine);
  }
  dimension(c, cx - leg, cy - 450, cx, cy - 450);
  dimension(c, cx + 450, cy, cx + 450, cy + leg);
}
}  // namespace

namespace {
struct Kind {
  const char* frame;
  std::vector<const char*> names;
  bool angle;
};
const Kind* kindOf(const char* frame) {
  static const Kind kinds[] = {
      {"gate", {"Solid Wedge / Double Disc", "Conduit", "Short Pattern"}, false},
      {"plug", {"Regular Pattern", "Short Pattern", "Venturi Type", "Full Bore / Round Port"}, false},
      {"ball", {"Long Pattern", "Short Pattern"}, false},
      {"bfly", {"Narrow", "Wide", "Extra Wide", "Steel grooved", "Offset Seat"}, false},
      {"waferck", {"Long Pattern", "Short Pattern"}, false},
      {"globestd", {"Long Pattern", "Short Pattern"}, false},
      {"ckswing", {"Long Pattern", "Short Pattern"}, false},
      {"cklift", {"Long Pattern", "Short Pattern"}, false},
      {"ckang", {"Standard pattern", "Short Pattern"}, true},
      {"glang", {"Angle valve"}, true},
      {"ckytype", {"Y - type"}, false},
      {"glytype", {"Y - type"}, false},
  };
  for (const auto& k : kinds)
    if (std::strcmp(k.frame, frame) == 0) return &k;
  return nullptr;
}
}  // namespace

std::vector<const char*> valveNames(const char* frame) {
  const Kind* k = kindOf(frame);
  return k ? k->names : std::vector<const char*>{};
}

void valve(kit::Canvas& c, const char* frame, double w, double h, const std::vector<Ends>& ends) {
  c.setFont(QStringLiteral("Arial"), 7);
  // Angle valves stand where their captions are placed (frame twips less the
  // picture's offset of 60, 300).
  if (std::strcmp(frame, "ckang") == 0) {
    angleValve(c, 1700, 1100, 900, true);
    angleValve(c, 4400, 1100, 900, false);
    angleValve(c, 4400, 3500, 700, false);
    caption(c, 900, 2350, QStringLiteral("Standard pattern"));
    caption(c, 3700, 4800, QStringLiteral("Short Pattern"));
    caption(c, 900, 2170, QStringLiteral("Flanged"));
    caption(c, 3700, 2170, QStringLiteral("Welding ends"));
    caption(c, 3700, 4620, QStringLiteral("Welding ends"));
    return;
  }
  if (std::strcmp(frame, "glang") == 0) {
    angleValve(c, 2000, 1500, 1100, true);
    caption(c, 1400, h - 300, QStringLiteral("Angle globe valve"));
    // Each leg carries two captions: flanged (left column), welding end (right).
    caption(c, 200, 1200, QStringLiteral("Flanged"));
    caption(c, 2820, 1200, QStringLiteral("Welding ends"));
    return;
  }
  const Kind* k = kindOf(frame);
  if (!k) return;
  const int n = int(k->names.size());
  for (int i = 0; i < n; ++i) {
    const Cell cell = valveCell(i, n, w, h);
    const double x0 = cell.left, y0 = cell.top, cw = cell.width, rh = cell.height;
    const double mid = y0 + rh * 0.45, half = std::min(cw * 0.32, 900.0), body = std::min(rh * 0.22, 400.0);
    if (k->angle) {
      c.box(x0 + cw / 2 - half, mid - 60, x0 + cw / 2 - half + 60, mid + 260, kLine, kit::Canvas::Box::Outline);
      c.circle(x0 + cw / 2, mid + 100, body * 0.8, kLine);
      c.box(x0 + cw / 2 - 160, mid + half * 0.7, x0 + cw / 2 + 160, mid + half * 0.7 + 60, kLine,
            kit::Canvas::Box::Outline);
      dimension(c, x0 + cw / 2 - half, mid - 160, x0 + cw / 2, mid - 160);
    } else {
      const Ends e = i < int(ends.size()) ? ends[i] : Ends::Flanged;
      const double left = x0 + cw / 2 - half, right = x0 + cw / 2 + half;
      // A flange is a block across the end; a welding end a bevel.
      auto flangeEnd = [&](double x, bool atLeft) {
        c.box(atLeft ? x : x - 60, mid - body, atLeft ? x + 60 : x, mid + body, kLine, kit::Canvas::Box::Outline);
      };
      auto weldEnd = [&](double x, bool atLeft) {
        const double in = atLeft ? 60 : -60;
        c.line(x + in, mid - body / 2, x, mid - body / 2 + 40, kLine);
        c.line(x, mid - body / 2 + 40, x, mid + body / 2 - 40, kLine);
        c.line(x, mid + body / 2 - 40, x + in, mid + body / 2, kLine);
      };
      e == Ends::Welding ? weldEnd(left, true) : flangeEnd(left, true);
      e == Ends::Flanged ? flangeEnd(right, false) : weldEnd(right, false);
      const double nameY = valveDimensionY(cell) + 270;
      if (e == Ends::Both) {
        caption(c, x0 + cw / 2 - 640, nameY, QStringLiteral("Flanged"));
        caption(c, x0 + cw / 2 + 60, nameY, QStringLiteral("Welding ends"));
      } else {
        caption(c, x0 + cw / 2 - 300, nameY, QString::fromLatin1(e == Ends::Flanged ? "Flanged" : "Welding ends"));
      }
      c.circle(x0 + cw / 2, mid, body * 0.8, kLine);
      c.line(x0 + cw / 2 - half + 60, mid - body / 2, x0 + cw / 2 - body * 0.8, mid - body / 2, kLine);
      c.line(x0 + cw / 2 - half + 60, mid + body / 2, x0 + cw / 2 - body * 0.8, mid + body / 2, kLine);
      c.line(x0 + cw / 2 + body * 0.8, mid - body / 2, x0 + cw / 2 + half - 60, mid - body / 2, kLine);
      c.line(x0 + cw / 2 + body * 0.8, mid + body / 2, x0 + cw / 2 + half - 60, mid + body / 2, kLine);
      c.line(x0 + cw / 2, mid - body * 0.8, x0 + cw / 2, mid - body * 1.6, kLine);  // stem
      dimension(c, x0 + cw / 2 - half, mid + body + 150, x0 + cw / 2 + half, mid + body + 150);
    }
    caption(c, x0 + cw / 2 - half, y0 + rh - 220, QString::fromLatin1(k->names[i]));
  }
}

Cell valveCell(int i, int n, double w, double h) {
  const int rows = n > 3 ? 2 : 1, cols = (n + rows - 1) / rows;
  const double cw = w / cols, rh = (h - 300) / rows;
  return {cw * (i % cols), 300 + rh * (i / cols), cw, rh};
}

double valveDimensionY(const Cell& cell) {
  const double mid = cell.top + cell.height * 0.45, body = std::min(cell.height * 0.22, 400.0);
  return mid + body + 150;
}

}  // namespace sketches
