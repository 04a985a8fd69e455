#!/usr/bin/env python3
"""API 610 (11th ed.) F.2 with a compressive nozzle force, worked from the clause.

A vertical in-line pump carried by its piping, NPS 4 table nozzles (OD 4.5 in.,
Sch 40 wall 0.237 in.), SI. Each nozzle: FY 50,000 N pushing on the nozzle
(compressive), MX 1,000 N.m, MY 500 N.m.

MX bends the nozzle: its bending stress b Do MX / (Do^4 - Di^4) is tensile on
one fibre and compressive on the opposite one. The push of FY, 1.27 FY /
(Do^2 - Di^2), is compressive on every fibre, so on the compressed fibre the
two add: sigma there is -(axial + bending), and its principal stresses are
sigma/2 -+ (sigma^2/4 + tau^2)^0.5, the larger of size |sigma|/2 +
(sigma^2/4 + tau^2)^0.5, the same size as a pull of 50,000 N gives on the
tensile fibre. Set against the bending (the pull's formula with FY signed),
the push would leave sigma -5.344 MPa and sigma_p 2.780 MPa.
"""
import math

od, t = 4.5, 0.237
Do, Di = od * 25.4, (od - 2 * t) * 25.4
A, B = Do ** 2 - Di ** 2, Do ** 4 - Di ** 4
FY, MX, MY = 50000.0, 1000.0, 500.0

axial = 1.27 * FY / A
bending = 10200.0 * Do * MX / B
tau = 5100.0 * Do * MY / B
sigma = axial + bending                     # size on the compressed fibre
sp = sigma / 2 + math.sqrt(sigma * sigma / 4 + tau * tau)
print("axial %.3f bending %.3f" % (axial, bending))
print("sigma %.3f tau %.3f sigma_p %.3f  over 41: %s" % (sigma, tau, sp, sp > 41))
signed = -axial + bending
print("signed (the push set against the bending): sigma %.3f sigma_p %.3f"
      % (signed, signed / 2 + math.sqrt(signed * signed / 4 + tau * tau)))
