#include "modules/wallthk/wallthkpictures.h"

#include <QString>
#include <algorithm>
#include <vector>

namespace wallthk {
namespace {

bool isElbow(Equation e) { return e == Equation::ElbowB313 || e == Equation::ElbowB311; }
bool isChIX(Equation e) { return e == Equation::ChIXPlus || e == Equation::ChIXMinus; }

// One equation written as "lhs := numerator / denominator suffix".
struct Fraction {
  const char* lhs;
  const char* num;
  const char* den;
  const char* suffix = "";
};

QString text(const char* s) { return QString::fromUtf8(s).replace(QLatin1Char('*'), QChar(0x00B7)); }

// Draws the fraction with its top at y; returns its width in twips.
double fraction(kit::Canvas& c, double x, double y, const Fraction& f) {
  const QString lhs = text(f.lhs) + QStringLiteral(" "), num = text(f.num), den = text(f.den);
  const double h = c.textHeight();
  const double wl = c.textWidth(lhs);
  const double wf = std::max(c.textWidth(num), c.textWidth(den)) + 60;
  const double mid = y + h + 30;
  c.moveTo(x, mid - h / 2);
  c.printText(lhs);
  c.moveTo(x + wl + (wf - c.textWidth(num)) / 2, y);
  c.printText(num);
  c.line(x + wl, mid, x + wl + wf, mid);
  c.moveTo(x + wl + (wf - c.textWidth(den)) / 2, mid + 30);
  c.printText(den);
  const QString suffix = text(f.suffix);
  if (!suffix.isEmpty()) {
    c.moveTo(x + wl + wf + 30, mid - h / 2);
    c.printText(suffix);
  }
  return wl + wf + (suffix.isEmpty() ? 0 : 30 + c.textWidth(suffix));
}

// The thickness equations: B31.1 104.1.2 eq. (7), B31.3 304.1.2 eq. (3a),
// B31.4 404.1.2, B31.8 841.11, the bend of B31.3 304.2.1 eq. (3c) to (3e)
// and B31.3 K304.1.2 eq. (34a).
Fraction main(Equation e) {
  switch (e) {
    case Equation::B311: return {"to :=", "P*Do", "2*(S*E + P*Y)"};
    case Equation::B313: return {"t :=", "P*Do", "2*(S*E*W + P*Y)"};
    case Equation::B314: return {"t :=", "P*Do", "2*(F*E*Sy)"};
    case Equation::B318: return {"t :=", "P*Do", "2*S*F*E*T"};
    case Equation::ElbowB313: return {"t :=", "P*Do", "2*(S*E*W / I + P*Y)"};
    case Equation::ElbowB311: return {"t :=", "P*Do", "2*(S*E / I + P*Y)"};
    case Equation::ChIXPlus: return {"t34 :=", "Do + 2*c0", "2", "*(1 \u2212 exp(\u2212sta*P / S))"};
    case Equation::ChIXMinus: return {"t34 :=", "Do \u2212 2*c0", "2", "*(1 \u2212 exp(\u2212sta*P / S))"};
  }
  return {"", "", ""};
}

// The bend seen from above: centre line of radius R1, the intrados inside
// and the extrados outside.
void bend(kit::Canvas& c, double cx, double cy, double r) {
  const double half = 1.5707963;
  c.arc(cx, cy, r - 200, 0, half);
  c.arc(cx, cy, r + 200, 0, half);
  c.setDrawStyle(Qt::DashLine);
  c.arc(cx, cy, r, 0, half);
  c.line(cx, cy, cx + r * 0.7071, cy - r * 0.7071);
  c.setDrawStyle(Qt::SolidLine);
  c.setFont(QStringLiteral("Arial"), 7);
  c.moveTo(cx + r * 0.3, cy - r * 0.3 - 60);
  c.printText(QStringLiteral("R1"));
  c.moveTo(cx - 60, cy - r - 420);
  c.printText(QStringLiteral("Io"));
  c.moveTo(cx - 60, cy - r + 260);
  c.printText(QStringLiteral("Ii"));
}

}  // namespace

double equationWidth(Equation e) { return isElbow(e) || isChIX(e) ? 3735 : 1935; }
double equationHeight(Equation e) { return isElbow(e) ? 2535 : 615; }

kit::CanvasDrawing equationDrawing(Equation e) {
  return [e](kit::Canvas& c) {
    const double w = equationWidth(e), h = equationHeight(e);
    // Opaque as the window's picture box, on the page as on the screen.
    c.box(0, 0, w, h, Qt::white, kit::Canvas::Box::Filled);
    c.setForeColor(Qt::black);
    c.box(15, 15, w - 15, h - 15);
    c.setFont(QStringLiteral("Times New Roman"), 9, false, true);
    if (isElbow(e)) {
      fraction(c, 150, 150, main(e));
      fraction(c, 150, 930, {"Io :=", "4(R1/Do) + 1", "4(R1/Do) + 2"});
      fraction(c, 150, 1710, {"Ii :=", "4(R1/Do) \u2212 1", "4(R1/Do) \u2212 2"});
      bend(c, 2350, 2250, 1000);
      return;
    }
    const double top = (h - 2 * c.textHeight() - 60) / 2;
    fraction(c, 120, top, main(e));
  };
}

}  // namespace wallthk
