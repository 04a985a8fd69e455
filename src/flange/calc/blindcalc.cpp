#include "flange/calc/blindcalc.h"

#include <cmath>

namespace flange {

BlindResult blindThickness(const BlindInput& in) {
  BlindResult r;
  const bool asme = in.code == DesignCode::AsmeDiv1;
  if (!(in.Samb > 0)) r.refusal = "Ambient allowable stress is not valid", r.focus = "Text1";
  else if (!(in.Soper > 0)) r.refusal = "Operating allowable stress is not valid", r.focus = "Text2";
  else if (in.ca < 0) r.refusal = "Corrosion allowance is not valid", r.focus = "Text3";
  else if (asme && !(in.E > 0)) r.refusal = "Joint efficiency is not valid", r.focus = "Text4";
  else if (in.P < 0) r.refusal = "Design pressure of the mating flange is negative: a blind flange is not designed for it";
  else if (!in.fullFace && !(in.G > 0)) r.refusal = "Gasket reaction diameter G of the mating flange is not valid";
  else if (in.fullFace && !(in.C > 0)) r.refusal = "Bolt circle diameter of the mating flange is not valid";
  if (!r.refusal.isEmpty()) return r;

  if (in.fullFace) {
    // UG-34 sketch (j)/(k) full-face cover: C = 0.25 on the bolt circle, no gasket moment.
    const double E = asme ? in.E : 1.0;
    r.tAmb = 0;
    r.tOper = in.C * std::sqrt(0.25 * in.P / (in.Soper * E));
    r.tDesign = r.tOper;
  } else if (asme) {
    // UG-34 eq. (2): t = d sqrt(C P/(S E) + 1.9 W hG/(S E d^3)), d = G, C = 0.3.
    const double d = in.G, d3 = d * d * d;
    auto t = [&](double S, double p, double w) {
      return d * std::sqrt(0.3 * p / (S * in.E) + 1.9 * w * in.hG / (S * in.E * d3));
    };
    auto tg = [&](double S, double w) { return d * std::sqrt(1.9 * w * in.hG / (S * in.E * d3)); };
    r.tAmb = t(in.Samb, 0, in.W);
    r.tOper = t(in.Soper, in.P, in.Wm1);
    r.tDesign = std::max(r.tAmb, r.tOper);
    r.tMin = std::max(tg(in.Samb, in.W), tg(in.Soper, in.Wm1));
    r.hasMin = true;
  } else {
    // PD 5500 3.5.5 flat cover with narrow-face gasket; no joint efficiency.
    // The cover must carry both conditions: operating (pressure and gasket
    // moment at f) and bolting-up (gasket moment of W at fa), whichever is thicker.
    const double G = in.G;
    const double eOper = std::sqrt(0.3 * G * G * in.P / in.Soper + 1.909 * in.Wm1 * in.hG / (in.Soper * G));
    const double ea = std::sqrt(1.909 * in.W * in.hG / (in.Samb * G));
    const double eg = std::sqrt(1.909 * in.Wm1 * in.hG / (in.Soper * G));
    r.tDesign = std::max(eOper, ea);
    r.tMin = std::max(ea, eg);
    r.hasMin = true;
  }
  r.tAmb += in.ca;
  r.tOper += in.ca;
  r.tDesign += in.ca;
  if (r.hasMin) r.tMin += in.ca;
  // A tiny allowable (1e-308 psi) overflows: refused, never shown as Inf.
  for (double t : {r.tAmb, r.tOper, r.tDesign, r.tMin})
    if (!std::isfinite(t)) return {QStringLiteral("Fatal Error - The input gives a thickness too large to calculate. "
                                                  "Check the values entered.")};
  return r;
}

}  // namespace flange
