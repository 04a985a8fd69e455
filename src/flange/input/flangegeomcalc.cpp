#include "flange/input/flangegeomcalc.h"

#include "kit/format.h"
#include "kit/val.h"

namespace flange {
namespace {

using kit::Val;

// Hub end portion: a 0.25 in. parallel part plus the 7 deg. weld bevel,
// 0.7673 g0 long.
constexpr double kParallel = 0.25;
constexpr double kBevel = 0.7673;
// Raised face height: 0.06 in. up to class 300 (included in the table's
// thickness there), 0.25 in. above.
constexpr double kRfLow = 0.06;
constexpr double kRfHigh = 0.25;
constexpr double kClassLimit = 300;
// Slip-on hub taper (7 deg.): g0 = g1 - 0.12278 h.
constexpr double kSoTaper = 0.12278;

struct Writer {
  GeomFill& out;
  double put(const char* cell, double v) {
    out.writes.append({QString::fromLatin1(cell), cellText(v)});
    return cellValue(v);
  }
  // A dimension the picked table row does not hold (its text empty) leaves
  // the cell empty, as the picker's message says, never a "0" that reads as
  // a value typed.
  double held(const char* cell, const QString& text) {
    if (!text.trimmed().isEmpty()) return put(cell, Val(text));
    out.writes.append({QString::fromLatin1(cell), QString()});
    return 0;
  }
  double copy(const char* cell, const QString& text) {
    out.writes.append({QString::fromLatin1(cell), text});
    return Val(text);
  }
};

bool highClass(const StdFlangeData& d) { return Val(d.rate) > kClassLimit; }

// Flange thickness and the through-hub length without the raised face: up to
// class 300 the tables include the 0.06 in. face in both.
void bodyThickness(Writer& w, const StdFlangeData& d, const QString& thl, double f) {
  w.out.thlNoFacingSet = true;
  if (highClass(d)) {
    w.copy("Textt", d.dimt);
    w.out.thlNoFacing = Val(thl);
  } else {
    w.put("Textt", Val(d.dimt) - kRfLow * f);
    w.out.thlNoFacing = Val(thl) - kRfLow * f;
  }
}

}  // namespace

QString cellText(double v) { return kit::generalText(v); }
double cellValue(double v) { return Val(cellText(v)); }

GeomFill stdWeldNeckDims(const StdFlangeData& d, double f, const QString& g0Text, bool lockBox) {
  GeomFill out;
  Writer w{out};
  if (d.codis == QLatin1String("api")) {
    const double b = w.put("Textb", f * Val(d.apiminbore));
    const double g0 = w.put("Textg0", (f * Val(d.pipeod) - b) / 2);
    const double l = w.put("Textl", kParallel * f + kBevel * g0);
    const double thl = Val(d.thlwn), rf = Val(d.dimrfrtj), t = Val(d.dimt);
    if (d.apibtype == QLatin1String("6B ")) {
      w.put("Textthl", thl);
      w.put("Texth", thl - (rf + t) - l);
    } else if (d.apibtype == QLatin1String("6BX")) {
      // The 6BX table length excludes the hub end portion L.
      const double h = w.put("Texth", thl - (rf + t));
      w.put("Textthl", h + (rf + t + l));
    }
    w.put("Textt", t);
    w.put("Textpdo", f * Val(d.pipeod));
    w.put("Textrf", rf);
    w.held("Textfd", d.dimfdrtj);
    w.held("Textg", d.dimg);
    w.held("Textw", d.dimw);
    w.put("Textg1", (Val(d.dimg1) - b) / 2);
    out.filled = true;
    out.apiFacingsOnly = true;
    return out;
  }
  if (!lockBox) return out;
  const double hub = Val(d.thlwn) - Val(d.dimt);
  bodyThickness(w, d, d.thlwn, f);
  const double g0 = Val(g0Text);
  const double l = w.put("Textl", kParallel * f + kBevel * g0);
  w.put("Texth", hub - l);
  w.put("Textpdo", f * Val(d.pipeod));
  const double b = w.put("Textb", f * Val(d.pipeod) - 2 * g0);
  w.put("Textg1", (Val(d.dimg1) - b) / 2);
  out.filled = true;
  return out;
}

GeomFill stdSlipOnDims(const StdFlangeData& d, double f, bool lockBox) {
  GeomFill out;
  Writer w{out};
  if (!lockBox) return out;
  const double hub = Val(d.thlso) - Val(d.dimt);
  bodyThickness(w, d, d.thlso, f);
  w.copy("Textl", QStringLiteral("0"));
  const double h = w.put("Texth", hub);
  w.put("Textpdo", f * Val(d.pipeod));
  const double b = w.copy("Textb", d.bso);
  const double g1 = w.put("Textg1", (Val(d.dimg1) - b) / 2);
  w.put("Textg0", g1 - kSoTaper * h);
  out.filled = true;
  return out;
}

GeomFill standFaceDims(const StdFlangeData& d, double f, StdFace facing, double thlNoFacing) {
  GeomFill out;
  Writer w{out};
  if (facing == StdFace::Rtj) {
    if (d.codis != QLatin1String("api")) {
      w.put("Textrf", Val(d.dimrfrtj));
      w.put("Textthl", Val(d.dimrfrtj) + thlNoFacing);
    }
    w.held("Textfd", d.dimfdrtj);
    w.held("Textg", d.dimg);
    w.held("Textw", d.dimw);
    return out;
  }
  const double rf = (highClass(d) ? kRfHigh : kRfLow) * f;
  w.put("Textthl", rf + thlNoFacing);
  w.put("Textrf", rf);
  if (facing == StdFace::RfFlat) {
    w.held("Textgdi", d.flgasid);
    w.held("Textgdo", d.flgasod);
  } else {
    w.held("Textgdi", d.swgasid);
    w.held("Textgdo", d.swgasod);
  }
  w.held("Textfd", d.dimfdrf);
  return out;
}

}  // namespace flange
