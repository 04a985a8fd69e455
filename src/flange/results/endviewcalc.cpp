#include "flange/results/endviewcalc.h"

#include <cmath>

#include "flange/calc/boltcountcalc.h"

namespace flange {

namespace {
constexpr double kPi = 3.1415927;
constexpr double kCx = 500, kCy = 3800;  // centre of the view, twips

Stroke line(double x1, double y1, double x2, double y2, Pen pen = Pen::Solid) {
  Stroke s;
  s.x1 = x1;
  s.y1 = y1;
  s.x2 = x2;
  s.y2 = y2;
  s.pen = pen;
  return s;
}

Stroke round(Stroke::Kind kind, double x, double y, double r, double start = 0, double end = 0,
             Pen pen = Pen::Solid) {
  Stroke s;
  s.kind = kind;
  s.x1 = s.x2 = x;
  s.y1 = s.y2 = y;
  s.r = r;
  s.start = start;
  s.end = end;
  s.pen = pen;
  return s;
}
}  // namespace

EndView endView(const FlangeDrawingInput& in) {
  EndView v;
  ScaleDrawing& d = v.drawing;
  d.widthTwips = d.heightTwips = 4245;
  const double A = in.A, B = in.B, C = in.C, db = in.db, n = in.n;

  d.labels = {
      {QStringLiteral("Label29"), QStringLiteral("Scale Quarter End Plot"), 120, 120, 2175, 255, true, true},
      {QStringLiteral("Label102"), QStringLiteral("Approx. Clearance"), 2280, 120, 1425, 255},
      {QStringLiteral("Lbloddbolt"), QStringLiteral("Cannot plot bolts"), 2280, 120, 1335, 255, false, false,
       true},
      {QStringLiteral("Label103"), in.si ? QStringLiteral("(mm.)") : QStringLiteral("(in.)"), 3720, 120, 480, 255},
      {QStringLiteral("Label101"), QStringLiteral("Nut to nut:"), 2280, 360, 855, 255},
      {QStringLiteral("boltspace"), QString(), 3480, 360, 615, 255},
      {QStringLiteral("Label104"), QStringLiteral("Nut to OD (A):"), 2280, 600, 1095, 255},
      {QStringLiteral("Boltdima"), QString(), 3480, 600, 615, 255},
      {QStringLiteral("Label105"), QStringLiteral("Nut to hub (g1)"), 2280, 840, 1095, 255},
      {QStringLiteral("Boltg1"), QString(), 3480, 840, 615, 255},
      {QStringLiteral("scalename2"), in.si ? QStringLiteral("50mm. to scale") : QStringLiteral("2 in. to scale"),
       120, 3720, 1455, 255},
  };
  auto label = [&](const char* name) -> OverlayLabel& {
    for (auto& l : d.labels)
      if (l.name == QLatin1String(name)) return l;
    return d.labels.front();
  };

  if (!(A > 0) || !std::isfinite(A)) {
    d.problem = QStringLiteral("No end view drawn: the outside diameter A is zero.");
    return v;
  }
  const double s2 = 6500 / A;
  v.s2 = s2;

  d.strokes.push_back(line(200, 4000, 200 + 2 * s2, 4000));
  d.strokes.push_back(line(200 + 2 * s2, 4000, 200 + 2 * s2, 3950));
  d.strokes.push_back(line(200 + 2 * s2, 3950, 200 + 2 * s2, 4080));
  d.strokes.push_back(line(200, 4000, 200, 4000 - 2 * s2));
  d.strokes.push_back(line(200, 4000 - 2 * s2, 150, 4000 - 2 * s2));
  d.strokes.push_back(line(150, 4000 - 2 * s2, 250, 4000 - 2 * s2));
  label("scalename2").left = 400 + 2 * s2;
  label("scalename2").top = 3900;

  for (double r : {s2 * A / 2, s2 * B / 2, s2 * (B / 2 + in.g0), s2 * (B / 2 + in.g1)})
    d.strokes.push_back(round(Stroke::Kind::Arc, kCx, kCy, r, 0, kPi / 2));

  // The nut's clearance to the outside diameter does not depend on the bolt
  // count: it is known (and warned about) even when no bolts are drawn.
  v.nutToOd = nutToOdClearance(A, C, db);

  // Bolts only when each quarter holds the same whole number of them, and
  // never more than a calculable flange has: a zero count would put the first
  // bolt at an angle divided by zero, a huge one would never end.
  const double q = n / 4;
  if (!(q >= 1) || q != std::floor(q) || !(n <= kMaxBolts)) {
    label("Lbloddbolt").visible = true;
    for (const char* name : {"Label101", "Label102", "Label103", "Label104", "Label105", "boltspace", "Boltdima",
                             "Boltg1"})
      label(name).visible = false;
  } else {
    v.boltsDrawn = true;
    const int count = static_cast<int>(q);
    const double theta0 = (kPi / 2) * 0.5 / q;
    v.boltAngles.push_back(theta0);
    if (count != 1) v.boltAngles.push_back((kPi / 2) * (count - 0.5) / q);
    for (int i = 1; i <= count - 2; ++i) v.boltAngles.push_back(theta0 + (kPi / 2) * i / q);
    const double r = s2 * C / 2;
    const double R = s2 * 1.85 * db / 2;
    const double hx = R * std::sin(kPi / 6), hy = R * std::cos(kPi / 6);
    for (double th : v.boltAngles) {
      const double X = kCx + r * std::cos(th), Y = kCy - r * std::sin(th);
      d.strokes.push_back(line(X, Y + 100, X, Y - 100));
      d.strokes.push_back(line(X - 100, Y, X + 100, Y));
      d.strokes.push_back(round(Stroke::Kind::Circle, X, Y, s2 * db / 2));
      d.strokes.push_back(round(Stroke::Kind::Circle, X, Y, hy));
      const double hex[7][2] = {{X + hx, Y - hy}, {X - hx, Y - hy}, {X - R, Y},     {X - hx, Y + hy},
                                {X + hx, Y + hy}, {X + R, Y},      {X + hx, Y - hy}};
      for (int k = 0; k < 6; ++k) d.strokes.push_back(line(hex[k][0], hex[k][1], hex[k + 1][0], hex[k + 1][1]));
    }
    v.nutToNut = C * std::sin(kPi / n) - 1.85 * db;
    v.nutToHub = C / 2 - (B / 2 + in.g1 + 1.85 * db / 2);
  }

  d.strokes.push_back(round(Stroke::Kind::Arc, kCx, kCy, s2 * C / 2, 0, 3.142 / 2, Pen::DashDot));
  d.strokes.push_back(line(kCx, kCy, 600 + s2 * A / 2, kCy, Pen::DashDotDot));
  d.strokes.push_back(line(kCx, kCy, kCx, 3700 - s2 * A / 2, Pen::DashDotDot));
  return v;
}

double nutToOdClearance(double A, double C, double db) { return (A - C) / 2 - 1.85 * db / 2; }

}  // namespace flange
