#!/usr/bin/env python3
"""Hand check of the alternative flange moments, lbf.in -> lbf.ft (x 0.0833333)
or N.m (x 0.1129848). B31.8 Table E1 (14): ML = (C/4)(Sy Ab_total - P Ap),
Ap = pi Df^2 / 4. NB/NC-3658: Mfs = 3125 (Sy/36 ksi) C Ab_total,
Mfd = [11250 Ab_total - (pi/16) Df^2 P] C (Sy/36 ksi)."""
import math

def moments(C, Ab, nb, Df, P, Sy, out):
    Abt = nb * Ab
    ML = C / 4 * (Sy * Abt - P * math.pi * Df ** 2 / 4)
    k = Sy / 36000
    Mfs = 3125 * k * C * Abt
    Mfd = (11250 * Abt - math.pi / 16 * Df ** 2 * P) * C * k
    return [f"{m * out:.5e}" for m in (ML, Mfs, Mfd)]

print("NPS 6 Class 300 lb.ft:", moments(10.625, 0.302, 12, 8.5, 740, 36000, 0.0833333))
print("English example lb.ft:", moments(12.5, 1.154752, 12, 8.5, 3750.6, 36000, 0.0833333))
# SI example: mm, mm2, MPa to in., in2, psi
print("SI example N.m:", moments(317.5 / 25.4, 745 / 645.16, 12, 215.9 / 25.4, 25.86 * 145.038,
                                 248.211 * 145.038, 0.1129848))
