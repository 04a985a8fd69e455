#!/usr/bin/env python3
"""Hand check of the alternative flange moments, lbf.in -> lbf.ft (x 0.0833333)
or N.m (x 0.1129848). B31.8 Table E1 (14): ML = (C/4)(Sy Ab_total - P Ap),
Ap = pi Df^2 / 4. NB/NC-3658: Mfs = 3125 (Sy/36 ksi) C Ab_total,
Mfd = [11250 Ab_total - (pi/16) Df^2 P] C (Sy/36 ksi), with NC-3658.3's
Sy/36 not taken greater than unity."""
import math

def moments(C, Ab, nb, Df, P, Sy, out):
    Abt = nb * Ab
    ML = C / 4 * (Sy * Abt - P * math.pi * Df ** 2 / 4)
    k = min(Sy / 36000, 1.0)
    Mfs = 3125 * k * C * Abt
    Mfd = (11250 * Abt - math.pi / 16 * Df ** 2 * P) * C * k
    return [f"{m * out:.5e}" for m in (ML, Mfs, Mfd)] + [f"Sy/36 {Sy / 36000:.3f}"]

print("NPS 6 Class 300 lb.ft:", moments(10.625, 0.302, 12, 8.5, 740, 36000, 0.0833333))
print("English example lb.ft:", moments(12.5, 1.154752, 12, 8.5, 3750.6, 36000, 0.0833333))
# SI example: mm, mm2, MPa to in., in2, psi
print("SI example N.m:", moments(317.5 / 25.4, 745 / 645.16, 12, 215.9 / 25.4, 25.86 * 145.038,
                                 248.211 * 145.038, 0.1129848))
# Sy 60 ksi, past the cap: Mfs 13905.6 and Mfd 40214.9 lb.ft by the clause,
# in English and as the same flange typed in SI (mm, mm2, MPa).
print("Sy 60 ksi lb.ft:", moments(10.62, 0.419, 12, 8.75, 740, 60000, 0.0833333))
print("Sy 60 ksi N.m:", moments(269.748 / 25.4, 270.32 / 645.16, 12, 222.25 / 25.4, 5.1 * 145.038,
                                413.7 * 145.038, 0.1129848))
# The SI example's Sy of 248.211 MPa is 36000.03 psi: held to 1 it gives
# the moments of 36 ksi.
