# ASME B31.3 (2012) branch connection, worked from the code clauses:
#   328.5.4: branch fillet throat tc = min(0.7 Tb, 6 mm (1/4 in.)), leg = tc / 0.7071;
#            ring edge fillet throat at least 0.5 Tr, so leg >= 0.7071 Tr.
#   304.1.2 eq. (3a): t = P D / (2 (S E W + P Y)).
#   304.3.3: d1 = (Db - 2 (Tb - c)) / sin(beta); d2 = max(d1, (Tb - c) + (Th - c) + d1/2), <= Dh;
#            L4 = min(2.5 (Th - c), 2.5 (Tb - c) + Tr);
#            A1 = th d1 (2 - sin beta); A2 = (2 d2 - d1)(T - th - c); A3 = 2 L4 (T - tb - c)/sin beta;
#            A4 = ring area Tr (Dr - Db/sin beta) + ring weld, ring credited at Sr/Sh (<= 1).
#   Appendix D Table D300, unreinforced / reinforced fabricated tee: h = T/r2,
#            h = (T + Tr/2)^2.5/(r2 T^1.5), but h = 4.05 T/r2 when Tr > 1.5 T;
#            io = 0.9/h^(2/3), ii = 0.75 io + 0.25 (each >= 1).
#   CODETI 91 C3.2.6: the out-plane denominator times (sin beta)^1.5.
# The program's 2 pi is 6.2831854. Ring sizing divides by the stress ratio once.
import math

TWO_PI = 6.2831854

def b313(Dh, Tnh, yh, Eh, Sh, tolh, Db, Tnb, yb, Eb, Sb, tolb, Pbar, ca, beta, Lwb, W,
         Dr=0.0, Tr=0.0, Lwr=0.0, Sr=0.0, si=True):
    P = Pbar / 10.0                      # MPa
    s = math.sin(beta * TWO_PI / 360.0)
    fr = min(Sr / Sh, 1.0) if Dr > 0 else 1.0
    tc = min(0.7 * Tnb, 6.0 if si else 6.35)
    out = {}
    out['minrunweld'] = tc / 0.7071
    out['dhtnh'] = Dh / Tnh
    out['dbdh'] = Db / Dh
    out['awb'] = Lwb ** 2
    out['awr'] = Lwr ** 2
    th = P * Dh / (2 * (Sh * Eh * W + P * yh))
    tb = P * Db / (2 * (Sb * Eb * W + P * yb))
    Tha = Tnh * (1 - tolh / 100) - ca
    Tba = Tnb * (1 - tolb / 100) - ca
    out.update(thcalcmin=th, tbcalcmin=tb, thabsmin=Tha, tbabsmin=Tba)
    d1 = (Db - 2 * Tba) / s
    d21 = Tha + Tba + d1 / 2
    d2 = min(max(d1, d21), Dh)
    L41, L42 = 2.5 * Tha, 2.5 * Tba + Tr
    L4 = min(L41, L42)
    out.update(d1=d1, d21=d21, d2=d2, L41=L41, L42=L42, L4=L4)
    A1 = th * d1 * (2 - s)
    A2 = (2 * d2 - d1) * (Tha - th)
    A3 = 2 * L4 * (Tba - tb) / s
    avr = A2 + A3 + Lwb ** 2
    A4 = max((A1 - avr) / fr, 0.0)
    out.update(A1=A1, A2=A2, A3=A3, avr=avr, minA4=A4)
    out['maxring'] = 2 * d2
    if Tr > 0:
        out['drmin'] = Db / s + A4 / Tr
        out['trmin'] = A4 / (Dr - Db / s)
        out['areaavail'] = Tr * (Dr - Db / s) + Lwr ** 2
    r2 = (Dh - Tnh) / 2
    h = Tnh / r2
    hr = 4.05 * Tnh / r2 if Tr > 1.5 * Tnh else (Tnh + 0.5 * Tr) ** 2.5 / (r2 * Tnh ** 1.5)
    io = max(0.9 / h ** (2 / 3), 1); ior = max(0.9 / hr ** (2 / 3), 1)
    out.update(usifo=io, usifi=0.75 * io + 0.25, rsifo=ior, rsifi=0.75 * ior + 0.25)
    k = s ** 1.5
    iob = max(0.9 / (k * h ** (2 / 3)), 1); iorb = max(0.9 / (k * hr ** (2 / 3)), 1)
    out.update(usifob=iob, usifib=0.75 * iob + 0.25, rsifob=iorb, rsifib=0.75 * iorb + 0.25)
    return out

def show(name, d):
    print(name)
    for key, val in d.items():
        print(f"  {key:10s} {val:.6f}")

base = dict(Dh=219.1, Tnh=8.18, yh=0.4, Eh=1, Sh=137.9, tolh=12.5, Db=168.3, Tnb=7.11, yb=0.4, Eb=1,
            Sb=137.9, tolb=12.5, Pbar=60, ca=1.5, beta=75, Lwb=7.1, W=1)
show("golden ring Dr 280 Tr 8 Lwr 6 Sr 137.9", b313(**base, Dr=280, Tr=8, Lwr=6, Sr=137.9))
# y 0 (B31.3 Table 304.1.1's least, cast iron; a smaller y thickens th and
# tb): the golden with its ring, y 0 in header and branch.
show("golden ring, y 0", b313(**dict(base, yh=0.0, yb=0.0), Dr=280, Tr=8, Lwr=6, Sr=137.9))
# A plate pipe's under-tolerance below 1 % (0.5 % of the header wall):
# Tha = 8.18 x 0.995 - 1.5 = 6.639 mm.
show("golden ring, tol(h) 0.5 %", b313(**dict(base, tolh=0.5), Dr=280, Tr=8, Lwr=6, Sr=137.9))
# No mill tolerance and no allowance (each typed 0, or -0 as a stress
# program writes a signed zero): Tha = Th, Tba = Tb.
show("golden ring, tol 0, ca 0", b313(**dict(base, tolh=0, tolb=0, ca=0), Dr=280, Tr=8, Lwr=6, Sr=137.9))
show("ring Sr 68.95 Dr 320", b313(**base, Dr=320, Tr=8, Lwr=6, Sr=68.95))
show("no ring", b313(**base))
# English: Tnb 0.5 in. gives the 1/4 in. throat.
print("english minleg in.", 6.35 / 0.7071 / 25.4)
print("SI Tnb 10 minleg", 6.0 / 0.7071)

# A pad thicker than 1.5 T (Tr 14 > 1.5 x 8.18 = 12.27): h = 4.05 T / r2.
thick = dict(base, Db=114.3, Tnb=6.02, ca=0, beta=90)
show("thick pad Dr 200 Tr 14 Lwr 10 Sr 137.9", b313(**thick, Dr=200, Tr=14, Lwr=10, Sr=137.9))
# The same geometry as the pipe data SIF window's standard NPS 8 Sch 40 pipe
# (8.625 x 0.322 in. = 219.075 x 8.1788 mm), pads below, at and above 1.5 T.
std8 = dict(thick, Dh=219.075, Tnh=8.1788)
for Tr in (6.0, 12.0, 14.0, 17.0):
    o = b313(**std8, Dr=200, Tr=Tr, Lwr=Tr, Sr=137.9)
    print(f"NPS 8 Sch 40 Tr {Tr}: rsifi {o['rsifi']:.3f} rsifo {o['rsifo']:.3f}")
# The thick pad on a lateral at 75 degrees: CODETI divides io by sin(75)^1.5.
o = b313(**dict(thick, beta=75), Dr=200, Tr=14, Lwr=10, Sr=137.9)
print(f"thick pad beta 75: rsifi {o['rsifi']:.3f} rsifo {o['rsifo']:.3f} rsifib {o['rsifib']:.3f} "
      f"rsifob {o['rsifob']:.3f} drmin {o['drmin']:.1f} maxring {o['maxring']:.1f}")

# Required and available areas a hair apart (no ring): the area check fails
# (A1 > A2 + A3 + Aw, so A4 > 0 with no ring to give it), and the shown areas
# must say so. At the golden's one decimal (mm2) or three (in2) A1 and the
# walls' area read alike and A4 reads 0: each takes one more decimal until
# A1 reads above A2 + A3 + Aw and A4 above the ring's 0.
from decimal import Decimal, ROUND_HALF_UP

def fixed(v, places):
    return str(Decimal('%.14e' % v).quantize(Decimal(1).scaleb(-places), ROUND_HALF_UP))

def apart(A1, avr, A4, base):
    places = base
    while not (Decimal(fixed(A4, places)) > 0 and Decimal(fixed(A1, places)) > Decimal(fixed(avr, places))):
        places += 1
    return places

print("areas a hair apart, no ring")
for label, d, unit in (("golden 39.506 bar", b313(**dict(base, Pbar=39.506)), 1.0),
                       ("golden 39.507 bar", b313(**dict(base, Pbar=39.507)), 1.0)):
    n = apart(d['A1'], d['avr'], d['minA4'], 1)
    print(f"  {label}: A1 {fixed(d['A1'], n)}  avr {fixed(d['avr'], n)}  minA4 {fixed(d['minA4'], n)}"
          f"  areaavail {fixed(0, n + 1)}  ({d['minA4']:.6f} mm2 short)")
# English: 8.625 x 0.322 in. header, 6.625 x 0.28 in. branch, 20 ksi, 12.5 %,
# ca 0.06 in., 90 deg, 0.3 in. weld, no ring; 585 psi (P in bar for b313()).
I = 25.4
eng = dict(Dh=8.625 * I, Tnh=.322 * I, yh=.4, Eh=1, Sh=20000 / 145.038, tolh=12.5, Db=6.625 * I, Tnb=.28 * I,
           yb=.4, Eb=1, Sb=20000 / 145.038, tolb=12.5, ca=.06 * I, beta=90, Lwb=.3 * I, W=1, si=False)
d = b313(**dict(eng, Pbar=585 / 145.038 * 10))
A1, avr, A4 = (d[k] / I / I for k in ('A1', 'avr', 'minA4'))
n = apart(A1, avr, A4, 3)
print(f"  English 585 psi: A1 {fixed(A1, n)}  avr {fixed(avr, n)}  minA4 {fixed(A4, n)}  areaavail {fixed(0, n)}"
      f"  ({A4:.7f} in2 short)")
