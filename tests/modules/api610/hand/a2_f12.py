#!/usr/bin/env python3
"""API 610 (11th ed.) Annex F hand checks, worked from the clause.

Golden A2: front suction, top discharge (suction = end nozzle, discharge = top
nozzle), loads already in the pump's local axes, Fn = 2.00, English units.
F.1.2 (a): |component| <= Fn x Table 5 value.
F.1.2 (b): FRa/(1.5 FRt4) + MRa/(1.5 MRt4) <= Fn at each nozzle.
F.1.2 (c): loads moved to the pump centre, FRCa <= 0.75 Fn (FRSt4+FRDt4),
|MYCa| <= Fn (MYSt4+MYDt4), MRCa <= 0.75 Fn (MRSt4+MRDt4); lever arms in
inches, moments in lb.ft (divide by 12).
F.2: principal stress of a vertical in-line pump carried by its piping,
  sigma = 1.27 P/(Do^2-Di^2) + b Do sqrt(MX^2+MZ^2)/(Do^4-Di^4)
  tau   = 1.27 sqrt(FX^2+FZ^2)/(Do^2-Di^2) + c Do |MY|/(Do^4-Di^4)
  sp    = sigma/2 + sqrt(sigma^2/4 + tau^2)
  SI (N, N.m, mm, MPa): b = 1.02e4, c = 0.51e4; English (lbf, lb.ft, in, psi): b = 122, c = 61.
"""
import math

# Table 5 (lbf, lb.ft): NPS 6 end nozzle and NPS 4 top nozzle.
suc = dict(FX=700, FY=560, FZ=460, FR=1010, MX=1700, MY=870, MZ=1300, MR=2310)
dis = dict(FX=320, FY=260, FZ=400, FR=570, MX=980, MY=500, MZ=740, MR=1330)
Fn = 2.0

Fs = (900.0, -700.0, 600.0); Ms = (2000.0, -1200.0, 1500.0); vs = (-10.0, 0.0, 0.0)
Fd = (500.0, 400.0, -650.0); Md = (1500.0, 800.0, -1100.0); vd = (0.0, 4.0, -15.0)

def mag(v):
    return math.sqrt(sum(c * c for c in v))

print("suction allowables", [Fn * suc[k] for k in ("FX", "FY", "FZ", "MX", "MY", "MZ")])
print("discharge allowables", [Fn * dis[k] for k in ("FX", "FY", "FZ", "MX", "MY", "MZ")])
FRSa, MRSa, FRDa, MRDa = mag(Fs), mag(Ms), mag(Fd), mag(Md)
print("FRSa %.1f MRSa %.1f FRDa %.1f MRDa %.1f" % (FRSa, MRSa, FRDa, MRDa))
print("value display FRSa %.2f" % FRSa)
F1 = FRSa / (1.5 * suc["FR"]) + MRSa / (1.5 * suc["MR"])
F2 = FRDa / (1.5 * dis["FR"]) + MRDa / (1.5 * dis["MR"])
print("F1 %.2f pass %s  F2 %.2f pass %s" % (F1, F1 <= Fn, F2, F2 <= Fn))
Fc = [a + b for a, b in zip(Fs, Fd)]
FRCa = mag(Fc)

def cross(r, f):
    return (r[1] * f[2] - r[2] * f[1], r[2] * f[0] - r[0] * f[2], r[0] * f[1] - r[1] * f[0])

cs, cd = cross(vs, Fs), cross(vd, Fd)
Mc = [Ms[i] + Md[i] - (cs[i] + cd[i]) / 12.0 for i in range(3)]
F3 = 0.75 * Fn * (suc["FR"] + dis["FR"])
F4 = Fn * (suc["MY"] + dis["MY"])
F5 = 0.75 * Fn * (suc["MR"] + dis["MR"])
print("F3 %.1f FRCa %.1f pass %s" % (F3, FRCa, FRCa <= F3))
print("F4 %.1f MYCa %.1f pass %s" % (F4, Mc[1], abs(Mc[1]) <= F4))
print("F5 %.1f MRCa %.1f pass %s" % (F5, mag(Mc), mag(Mc) <= F5))

# F.2, 4 in. table pipe: OD 4.5 in., wall 0.237 in.
def f2(si, FX, FY, FZ, MX, MY, MZ):
    od, t = 4.5, 0.237
    Do = od * 25.4 if si else od
    Di = (od - 2 * t) * 25.4 if si else od - 2 * t
    b, c = (10200.0, 5100.0) if si else (122.0, 61.0)
    A, B = Do ** 2 - Di ** 2, Do ** 4 - Di ** 4
    s = 1.27 * FY / A + b * Do * math.hypot(MX, MZ) / B
    tau = 1.27 * math.hypot(FX, FZ) / A + c * Do * abs(MY) / B
    return s, tau, s / 2 + math.sqrt(s * s / 4 + tau * tau)

print("F.2 SI sigma %.3f tau %.3f sp %.3f" % f2(True, 0, 1000, 0, 1000, 500, 0))
print("F.2 English sigma %.1f tau %.1f sp %.1f" % f2(False, 0, 200, 0, 700, 400, 0))
