/*
 * Draws the pictures of the safety-valve module on a canvas: force sketches made of lines and
 * labels, and equations printed as text. A sketch is chosen by case number and sets its own scale.
 * An equation is looked up by control name or key in one table, which serves both the drawing and
 * the spoken text, so the two agree. The equation drawing works in the scale its caller has set
 * beforehand.
 */
#include "modules/psv/psvpictures.h"

#include <QHash>
#include <algorithm>
#include <QStringList>

namespace psv {

namespace {

// Arrow from (x1, y1) to (x2, y2) with its head at the end, in user units.
void arrow(kit::Canvas& c, double x1, double y1, double x2, double y2) {
  c.line(x1, y1, x2, y2);
  const double dx = x2 - x1, dy = y2 - y1;
  // The sum of the two distances equals the length only for horizontal or vertical arrows, which
  // is how the sketches use it. The floor of 1 avoids a division by zero when both ends coincide.
  const double len = std::max(std::abs(dx) + std::abs(dy), 1.0);
  const double ux = dx / len * 6, uy = dy / len * 6;
  // The head is two strokes running 6 units back and 3.6 to either side. For the arrow from (150,
  // 65) to (175, 65) they end at (169, 68.6) and (169, 61.4).
  c.line(x2, y2, x2 - ux - uy * 0.6, y2 - uy + ux * 0.6);
  c.line(x2, y2, x2 - ux + uy * 0.6, y2 - uy - ux * 0.6);
}

void label(kit::Canvas& c, double x, double y, const QString& t) {
  c.moveTo(x, y);
  c.printText(t);
}

// A valve on a vertical inlet with a horizontal outlet, at (x, y) = inlet flange.
void valve(kit::Canvas& c, double x, double y) {
  // y grows downwards, so the nozzle hangs below the flange and its lower end at y + 20 meets the
  // header line of the sketch. The outlet lines start at x + 10, the right side of the body; a
  // change of body width must be followed there.
  c.line(x - 4, y + 20, x - 4, y);         // inlet nozzle
  c.line(x + 4, y + 20, x + 4, y);
  c.box(x - 10, y - 16, x + 10, y);        // body
  c.box(x - 4, y - 34, x + 4, y - 16);     // bonnet
}

}  // namespace

// The numbers are those of the Case enum. Any value other than 1, 2 or 3 draws the rupture disc.
void drawSketch(kit::Canvas& c, int caseNo) {
  // 200 x 130 units over the whole box.
  c.setScale(0, 0, 200, 130);
  c.setFont(QStringLiteral("Arial"), 7);
  c.setForeColor(Qt::black);
  switch (caseNo) {
    case 1:
    case 2:
    case 3: {
      // Two copies of the valve stand side by side, at x = 40 for the pop condition and x = 140
      // for established flow. The longest outlet reaches x + 55, so the first ends at 95, before
      // the second header begins at 110, and the second at 195, within the 200 units.
      for (int k = 0; k < 2; ++k) {
        const double x = 40 + 100 * k, y = 90;
        c.line(x - 30, y + 20, x + 30, y + 20);  // header
        valve(c, x, y);
        if (caseNo == 1) {
          c.line(x + 10, y - 10, x + 30, y - 10);  // short outlet elbow, then up
          c.line(x + 30, y - 10, x + 30, y - 70);
          c.line(x + 38, y - 2, x + 38, y - 70);
          c.line(x + 10, y - 2, x + 38, y - 2);
          // Points down into the pipe mouth, against the upward discharge, midway between the
          // walls at x + 30 and x + 38.
          arrow(c, x + 34, y - 72, x + 34, y - 60);
          label(c, x + 40, y - 75, k == 0 ? QStringLiteral("F1") : QStringLiteral("F3"));
          arrow(c, x + 14, y - 6, x - 2, y - 6);
          label(c, x - 20, y - 40, k == 0 ? QStringLiteral("F4") : QStringLiteral("F5"));
        } else {
          c.line(x + 10, y - 10, x + 55, y - 10);  // closed outlet header
          c.line(x + 10, y - 2, x + 55, y - 2);
          arrow(c, x + 10, y - 6, x - 10, y - 6);
          // A liquid result has only F1 and F4, so both copies show F4; closed gas shows F4 at the
          // pop and F5 in established flow.
          label(c, x - 30, y - 30, caseNo == 3 ? QStringLiteral("F4")
                                                 : (k == 0 ? QStringLiteral("F4") : QStringLiteral("F5")));
        }
        label(c, x - 30, y + 24, k == 0 ? QStringLiteral("Pop condition") : QStringLiteral("Established flow"));
      }
      break;
    }
    default: {
      // Rupture disc held between two flanges of its carrier pipe.
      c.line(20, 50, 180, 50);
      c.line(20, 80, 180, 80);
      c.line(96, 40, 96, 90);
      c.line(104, 40, 104, 90);
      // Centred between the flanges (96 and 104) and the pipe walls (50 and 80); the radius of 14
      // keeps the disc 1 unit clear of the walls.
      c.arc(100, 65, 14, 1.2, 5.1);
      arrow(c, 150, 65, 175, 65);
      label(c, 140, 20, QStringLiteral("FORCE"));
      // The two arrows press on the walls from outside and mark the inside diameter CDi between
      // them.
      arrow(c, 60, 95, 60, 80);
      arrow(c, 60, 35, 60, 50);
      label(c, 40, 100, QStringLiteral("CDi"));
      break;
    }
  }
}

namespace {

// An equation picture's lines by its control name or key.
QStringList equationLines(const QString& name) {
  // Built once, on the first call. The entries are display text only, so a formula changed in the
  // calculation has to be changed here by hand. Leading spaces indent the continuation lines in
  // the picture.
  static const QHash<QString, QStringList> eq = {
      {QStringLiteral("f1met"), {QStringLiteral("F1 = 0.0359 . Wa . [ kc . (T + 273.15)"), QStringLiteral("        / ((kc + 1) . M) ]^0.5")}},
      {QStringLiteral("f1eng"), {QStringLiteral("F1 = (Wa / 366) . [ kc . (T + 459.7)"), QStringLiteral("        / ((kc + 1) . M) ]^0.5")}},
      {QStringLiteral("f2met"),
       {QStringLiteral("F2 = (Wa / 3600)^2 . 98 . R . (T + 273.15)"), QStringLiteral("        / (g . P1 . Aa)"),
        QStringLiteral("R = 8314 / M,  g = 9.81,  P1 = P + 1")}},
      {QStringLiteral("f2eng"),
       {QStringLiteral("F2 = (Wa / 3600)^2 . R . (T + 459.7)"), QStringLiteral("        / (g . P1 . Aa)"),
        QStringLiteral("R = 1544 / M,  g = 32.2,  P1 = P + 14.5")}},
      {QStringLiteral("f3"), {QStringLiteral("F3 = Pd . Ad")}},
      {QStringLiteral("f4"), {QStringLiteral("F4 = daf . F1")}},
      {QStringLiteral("f5"), {QStringLiteral("F5 = daf . F2")}},
      {QStringLiteral("fd"), {QStringLiteral("Fd = daf.(F1 + F3)")}},
      {QStringLiteral("liqmet"),
       {QStringLiteral("F1 = sqrt(2) . Qa . Rho"), QStringLiteral("   . [ (P - Pd) . 10^5 / Rho"), QStringLiteral("   + Qa^2 / (2 . Ap^2) ]^0.5")}},
      {QStringLiteral("liqeng"),
       {QStringLiteral("F1 = sqrt(2) . Qa . (Rho / g)"), QStringLiteral("   . [ (P - Pd) . 144 / (Rho / g)"),
        QStringLiteral("   + Qa^2 / (2 . Ap^2) ]^0.5,  g = 32.174")}},
      {QStringLiteral("apmet"), {QStringLiteral("Ap = (pi / 4) . (Do - 2 . t)^2 . 10^-6   (m2)")}},
      {QStringLiteral("apeng"), {QStringLiteral("Ap = (pi / 4) . (Do - 2 . t)^2 / 144   (ft2)")}},
      {QStringLiteral("qa"), {QStringLiteral("Qa = Qr . Aa / Ar")}},
      {QStringLiteral("ac"), {QStringLiteral("ac = (pi / 4) . CDi^2")}},
      {QStringLiteral("rupsi"), {QStringLiteral("F = 0.63 . daf . (kc + 0.2) . ac . (P + 1) . 10^5")}},
      {QStringLiteral("rupeng"), {QStringLiteral("F = 0.63 . daf . (kc + 0.2) . ac . (P + 14.7)")}},
      // Help window.
      {QStringLiteral("helpv"), {QStringLiteral("v = W.Aa / (3600.Ar)"), QStringLiteral("     / (rho.Aa.10^-6)")}},
      {QStringLiteral("helpvs"), {QStringLiteral("Vs = (kc.Pcr.10^5"), QStringLiteral("        / rho)^0.5")}},
      {QStringLiteral("helppcr"), {QStringLiteral("Pcr = (P + 1) . (2 / (kc + 1))"), QStringLiteral("          ^(kc / (kc - 1))")}},
      {QStringLiteral("helprho"), {QStringLiteral("rho = Pcr.10^5"), QStringLiteral("   / (R.(T + 273.15))")}},
      {QStringLiteral("helpf"), {QStringLiteral("F = Pcr . Aa . kc . 10^5")}},
      {QStringLiteral("rsi"), {QStringLiteral("R = 8314/M")}},
      {QStringLiteral("reng"), {QStringLiteral("R = 1544/M")}},
      {QStringLiteral("ad"), {QStringLiteral("Ad = (pi / 4) . (Do - 2 . t)^2")}},
  };
  // The window's and the report's names of one equation.
  static const QHash<QString, QString> alias = {
      {QStringLiteral("Imagef1met"), QStringLiteral("f1met")}, {QStringLiteral("Picf1si"), QStringLiteral("f1met")},
      {QStringLiteral("Imagef1eng"), QStringLiteral("f1eng")}, {QStringLiteral("Picf1eng"), QStringLiteral("f1eng")},
      {QStringLiteral("Imagef2met"), QStringLiteral("f2met")}, {QStringLiteral("Picf2si"), QStringLiteral("f2met")},
      {QStringLiteral("Imagef2eng"), QStringLiteral("f2eng")}, {QStringLiteral("Picf2eng"), QStringLiteral("f2eng")},
      {QStringLiteral("Imagef3"), QStringLiteral("f3")},       {QStringLiteral("Imagef4"), QStringLiteral("f4")},
      {QStringLiteral("Imagef5"), QStringLiteral("f5")},       {QStringLiteral("Imagefd"), QStringLiteral("fd")},
      {QStringLiteral("Imageliqf1met"), QStringLiteral("liqmet")},
      {QStringLiteral("Picliqsi"), QStringLiteral("liqmet")},  {QStringLiteral("Imageliqf1eng"), QStringLiteral("liqeng")},
      {QStringLiteral("Picliqeng"), QStringLiteral("liqeng")}, {QStringLiteral("Imageapmet"), QStringLiteral("apmet")},
      {QStringLiteral("Imageapeng"), QStringLiteral("apeng")}, {QStringLiteral("Image3liq"), QStringLiteral("qa")},
      {QStringLiteral("Image4liq"), QStringLiteral("f4")},     {QStringLiteral("Image6"), QStringLiteral("ac")},
      {QStringLiteral("Image2rup"), QStringLiteral("ac")},     {QStringLiteral("Image5rup"), QStringLiteral("rupsi")},
      {QStringLiteral("rupcalcsi"), QStringLiteral("rupsi")},  {QStringLiteral("Image1rup"), QStringLiteral("rupeng")},
      {QStringLiteral("rupcalceng"), QStringLiteral("rupeng")},
  };
  // A name without an alias stands for itself: Picf1si becomes f1met, while helpv is looked up
  // directly. An unknown name gives an empty list, so nothing is printed and the spoken text is
  // empty.
  return eq.value(alias.value(name, name));
}

}  // namespace

// Joining and simplifying removes the indents: the two lines of helpvs become "Vs = (kc.Pcr.10^5 /
// rho)^0.5".
QString equationText(const QString& name) { return equationLines(name).join(QLatin1Char(' ')).simplified(); }

void drawEquation(kit::Canvas& c, const QString& name) {
  const QStringList lines = equationLines(name);
  // Set before measuring, because the text widths below depend on the font.
  c.setFont(QStringLiteral("Arial"), 8, false, true);
  // A picture too narrow for 8 pt takes 7 pt.
  double widest = 0;
  for (const QString& l : lines) widest = std::max(widest, c.textWidth(l));
  // The 60 is the left margin of 30 and as much on the right. In the help window, a picture 1560
  // wide keeps 8 pt for lines up to 1500.
  if (widest + 60 > c.scaleWidth()) c.setFontSize(7);
  c.setForeColor(Qt::black);
  c.moveTo(30, 15);
  for (const QString& l : lines) {
    // Brings each line back to the left margin, wherever the print before it left the current
    // point.
    c.setCurrentX(30);
    c.print(l);
  }
}

}  // namespace psv
