/*
 * Computes flange shape factors in two independent parts: the ring factors from K alone, and the
 * hub factors from g1/g0 and h/h0. For the hub, a table of coefficients is filled strictly in
 * index order, since later entries are built from earlier ones, and the integral or loose factors
 * are then read from it. Results carry an ok flag that is set only after the final values prove
 * finite.
 */
#include "flange/calc/shapefactorcalc.h"

#include <cmath>

namespace flange {

ShapeFactors shapeFactors(double K) {
  ShapeFactors s;
  // Written as a negated comparison so that NaN is refused too; K = 1 would make K - 1 and K2 - 1
  // zero divisors.
  if (!(K > 1.0) || !std::isfinite(K)) return s;
  const double lg = std::log(K) / std::log(10.0);
  const double K2 = K * K;
  // For K = 2, lg = 0.30103 and N = 13.298, giving T = 1.507, U = 3.256, Y = 2.963 and Z = 1.667.
  const double N = K2 * (1.0 + 8.55246 * lg) - 1.0;
  s.T = N / ((1.04720 + 1.9448 * K2) * (K - 1.0));
  s.U = N / (1.36136 * (K2 - 1.0) * (K - 1.0));
  s.Y = (1.0 / (K - 1.0)) * (0.66845 + 5.71690 * K2 * lg / (K2 - 1.0));
  s.Z = (K2 + 1.0) / (K2 - 1.0);
  s.ok = std::isfinite(s.T) && std::isfinite(s.U) && std::isfinite(s.Y) && std::isfinite(s.Z);
  return s;
}

namespace {

bool table271(double g1g0, double hh0, Table271& t) {
  const double A = g1g0 - 1.0;
  const double C = 43.68 * std::pow(hh0, 4);
  t.A = A;
  t.C = C;
  // C divides many terms below, so a zero h/h0, or one whose fourth power underflows, stops here
  // with only A and C written.
  if (C == 0.0 || !std::isfinite(C)) return false;
  double* c = t.c;
  const double A2 = A * A, A3 = A2 * A;
  c[1] = 1.0 / 3 + A / 12;
  c[2] = 5.0 / 42 + 17 * A / 336;
  c[3] = 1.0 / 210 + A / 360;
  c[4] = 11.0 / 360 + 59 * A / 5040 + (1 + 3 * A) / C;
  c[5] = 1.0 / 90 + 5 * A / 1008 - std::pow(1 + A, 3) / C;
  c[6] = 1.0 / 120 + 17 * A / 5040 + 1.0 / C;
  c[7] = 215.0 / 2772 + 51 * A / 1232 + (60.0 / 7 + 225 * A / 14 + 75 * A2 / 7 + 5 * A3 / 2) / C;
  c[8] = 31.0 / 6930 + 128 * A / 45045 + (6.0 / 7 + 15 * A / 7 + 12 * A2 / 7 + 5 * A3 / 11) / C;
  c[9] = 533.0 / 30240 + 653 * A / 73920 + (1.0 / 2 + 33 * A / 14 + 39 * A2 / 28 + 25 * A3 / 84) / C;
  c[10] = 29.0 / 3780 + 3 * A / 704 - (1.0 / 2 + 33 * A / 14 + 81 * A2 / 28 + 13 * A3 / 12) / C;
  c[11] = 31.0 / 6048 + 1763 * A / 665280 + (1.0 / 2 + 6 * A / 7 + 15 * A2 / 28 + 5 * A3 / 42) / C;
  c[12] = 1.0 / 2925 + 71 * A / 300300 + (8.0 / 35 + 18 * A / 35 + 156 * A2 / 385 + 6 * A3 / 55) / C;
  c[13] = 761.0 / 831600 + 937 * A / 1663200 + (1.0 / 35 + 6 * A / 35 + 11 * A2 / 70 + 3 * A3 / 70) / C;
  c[14] = 197.0 / 415800 + 103 * A / 332640 - (1.0 / 35 + 6 * A / 35 + 17 * A2 / 70 + A3 / 10) / C;
  c[15] = 233.0 / 831600 + 97 * A / 554400 + (1.0 / 35 + 3 * A / 35 + A2 / 14 + 2 * A3 / 105) / C;

  // Determinant of the symmetric matrix with rows (c1, c2, c3), (c2, c7, c8), (c3, c8, c12). By
  // Cramer's rule c[17] to c[25] solve it for three right-hand sides, (c4, c9, c13), (c5, c10,
  // c14) and (c6, c11, c15): c[17] to c[19] hold the first unknown, c[20] to c[22] the second,
  // c[23] to c[25] the third.
  c[16] = c[1] * c[7] * c[12] + 2 * c[2] * c[3] * c[8] -
          (c[3] * c[3] * c[7] + c[8] * c[8] * c[1] + c[2] * c[2] * c[12]);
  if (c[16] == 0.0) return false;
  const double d = c[16];
  c[17] = (c[4] * c[7] * c[12] + c[2] * c[8] * c[13] + c[3] * c[8] * c[9] -
           (c[13] * c[7] * c[3] + c[8] * c[8] * c[4] + c[12] * c[2] * c[9])) / d;
  c[18] = (c[5] * c[7] * c[12] + c[2] * c[8] * c[14] + c[3] * c[8] * c[10] -
           (c[14] * c[7] * c[3] + c[8] * c[8] * c[5] + c[12] * c[2] * c[10])) / d;
  c[19] = (c[6] * c[7] * c[12] + c[2] * c[8] * c[15] + c[3] * c[8] * c[11] -
           (c[15] * c[7] * c[3] + c[8] * c[8] * c[6] + c[12] * c[2] * c[11])) / d;
  c[20] = (c[1] * c[9] * c[12] + c[4] * c[8] * c[3] + c[3] * c[13] * c[2] -
           (c[3] * c[3] * c[9] + c[13] * c[8] * c[1] + c[12] * c[4] * c[2])) / d;
  c[21] = (c[1] * c[10] * c[12] + c[5] * c[8] * c[3] + c[3] * c[14] * c[2] -
           (c[3] * c[3] * c[10] + c[14] * c[8] * c[1] + c[12] * c[5] * c[2])) / d;
  c[22] = (c[1] * c[11] * c[12] + c[6] * c[8] * c[3] + c[3] * c[15] * c[2] -
           (c[3] * c[3] * c[11] + c[15] * c[8] * c[1] + c[12] * c[6] * c[2])) / d;
  c[23] = (c[1] * c[7] * c[13] + c[2] * c[9] * c[3] + c[4] * c[8] * c[2] -
           (c[3] * c[7] * c[4] + c[8] * c[9] * c[1] + c[2] * c[2] * c[13])) / d;
  c[24] = (c[1] * c[7] * c[14] + c[2] * c[10] * c[3] + c[5] * c[8] * c[2] -
           (c[3] * c[7] * c[5] + c[8] * c[10] * c[1] + c[2] * c[2] * c[14])) / d;
  c[25] = (c[1] * c[7] * c[15] + c[2] * c[11] * c[3] + c[6] * c[8] * c[2] -
           (c[3] * c[7] * c[6] + c[8] * c[11] * c[1] + c[2] * c[2] * c[15])) / d;

  const double q1 = std::pow(C / 4, 0.25), q2 = std::pow(C / 4, 0.5), q3 = std::pow(C / 4, 0.75);
  c[26] = -q1;
  c[27] = c[20] - c[17] - 5.0 / 12 - c[17] * q1;
  c[28] = c[22] - c[19] - 1.0 / 12 - c[19] * q1;
  c[29] = -q2;
  c[30] = -q3;
  c[31] = 3 * A / 2 + c[17] * q3;
  c[32] = 1.0 / 2 + c[19] * q3;
  c[33] = c[29] * c[31] * c[28] + 0.5 * c[26] * c[32] - (c[29] * c[27] * c[32] + 0.5 * c[30] * c[28]);
  c[34] = 1.0 / 12 + c[18] - c[21] + c[18] * q1;
  c[35] = -c[18] * q3;
  // c[33] is the common divisor of c[36] and c[37].
  if (c[33] == 0.0) return false;
  c[36] = (c[28] * c[35] * c[29] - c[32] * c[34] * c[29]) / c[33];
  c[37] = (0.5 * c[26] * c[35] + c[34] * c[31] * c[29] - (0.5 * c[30] * c[34] + c[35] * c[27] * c[29])) / c[33];

  double* e = t.e;
  // Superposes the three solutions with weights c[36], 1 and c[37].
  e[1] = c[17] * c[36] + c[18] + c[19] * c[37];
  e[2] = c[20] * c[36] + c[21] + c[22] * c[37];
  e[3] = c[23] * c[36] + c[24] + c[25] * c[37];
  e[4] = 1.0 / 4 + c[37] / 12 + c[36] / 4 - e[3] / 5 - 3 * e[2] / 2 - e[1];
  e[5] = e[1] * (1.0 / 2 + A / 6) + e[2] * (1.0 / 4 + 11 * A / 84) + e[3] * (1.0 / 70 + A / 105);
  e[6] = e[5] - c[36] * (7.0 / 120 + A / 36 + 3 * A / C) - 1.0 / 40 - A / 72 - c[37] * (1.0 / 60 + A / 120 + 1.0 / C);
  return true;
}

}  // namespace

HubFactors hubFactors(HubKind kind, double g1g0, double hh0) {
  HubFactors h;
  if (!(g1g0 > 0.0) || !table271(g1g0, hh0, h.table)) return h;
  const double A = h.table.A, C = h.table.C;
  const double* c = h.table.c;
  const double* e = h.table.e;
  const double A1c = std::pow(1 + A, 3);
  // As 43.68 / 2.73 = 16, the fourth root is 2 h/h0 for a positive ratio: g1/g0 = 2 and h/h0 = 1
  // give denF = 16 / 43.68 = 0.366 and denV = 8 / 2 = 4.
  const double denF = std::pow(C / 2.73, 0.25) * A1c / C;
  const double denV = std::pow(2.73 / C, 0.25) * A1c;
  h.fRaw = c[36] / (1 + A);
  if (kind == HubKind::Integral) {
    h.F = -e[6] / denF;
    h.V = e[4] / denV;
    // Raised to at least 1, while fRaw keeps the unraised value; a NaN passes through and fails
    // the ok test.
    h.f = h.fRaw < 1.0 ? 1.0 : h.fRaw;
  } else {
    // The loose numerators equal the integral ones with c[36] and c[37] set to zero, where e[1],
    // e[2], e[3] reduce to c[18], c[21], c[24].
    h.F = -(c[18] * (1.0 / 2 + A / 6) + c[21] * (1.0 / 4 + 11 * A / 84) + c[24] * (1.0 / 70 + A / 105) -
            (1.0 / 40 + A / 72)) / denF;
    h.V = (1.0 / 4 - c[24] / 5 - 3 * c[21] / 2 - c[18]) / denV;
    h.f = 1.0;
  }
  h.ok = std::isfinite(h.F) && std::isfinite(h.V) && std::isfinite(h.f) && h.V != 0.0;
  return h;
}

}  // namespace flange
