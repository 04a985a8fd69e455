#!/usr/bin/env python3
"""Hand checks of the pressure components, worked from the code clauses.

Line blind, ASME B31.3 304.5.3 eq. (15): tm = dg sqrt(3P / (16 S E W)) + c,
here with the allowance on both faces (2c).
2:1 elliptical head, ASME VIII-1 UG-32(d): t = P D / (2SE - 0.2P), D the
inside diameter in the corroded condition (UG-16(e): the nominal bore plus
2c); the thickness to order carries the allowance and the mill undertolerance:
tm = (t + c) / (1 - tol/100), or t + c + tol for a tolerance given as a length.
Spherical radius 0.9 D, knuckle 0.17 D on the nominal bore as shown.
Mitre bend, ASME B31.3 304.2.3 eqs. (4a), (4b), (4c) and Appendix D; CEN
draft 6.2.3 with Annex E. Reducer, ASME VIII-1 Appendix 1-1 (t = P Ro /
(SE + 0.4P)) and 1-4(e) (t = P Do / (2 cos a (SE + 0.4P))).
Prints the values at the precision the window shows.
"""
import math

PI = 3.1415927  # pi as the bend calculations take it


def blind(P_bar, S, E, W, Dg, c):
    P = P_bar / 10.0
    return Dg * math.sqrt(3 * P / (16 * S * E * W)) + 2 * c


def cap(D, t, E, S, P_bar, c, tol, percent):
    P = P_bar / 10.0
    Di = D - 2 * t
    Dcorr = Di + 2 * c
    tr = P * Dcorr / (2 * S * E - 0.2 * P)
    tmin = (tr + c) / (1 - tol / 100.0) if percent else tr + tol + c
    return Di, 0.9 * Di, 0.17 * Di, tmin


def A_si(T):
    if T <= 13:
        return 25.0
    if T < 22:
        return 2 * T
    return 2 * T / 3 + 30


def b313_mitre(P_bar, D, Tn, tolpct, c, E, S, W, theta, R1, N):
    P = P_bar / 10.0
    th = math.radians(theta) if False else theta * 2 * PI / 360
    T = Tn * (1 - tolpct / 100.0) - c   # wall less mill tolerance and allowance
    A = A_si(T)
    R1min = A / math.tan(th) + D / 2     # 304.2.3 eq. (5)
    r2 = (D - Tn) / 2                    # mean radius, nominal wall
    k = S * E * W * T / r2
    p4a = k * (T / (T + 0.643 * math.tan(th) * math.sqrt(r2 * T))) * 10
    p4b = k * ((R1 - r2) / (R1 - r2 / 2)) * 10
    p4c = k * (T / (T + 1.25 * math.tan(th) * math.sqrt(r2 * T))) * 10
    pmax = min(p4a, p4b) if N > 1 else (p4a if theta <= 22.5 else p4c)
    s = 2 * R1 * math.tan(th)            # App. D: centreline spacing
    B = r2 * (1 + math.tan(th))
    cot = 1 / math.tan(th)
    if s > B:
        h = (1 + cot) * Tn / (2 * r2)    # widely spaced
    else:
        h = cot / 2 * s * Tn / r2 ** 2   # closely spaced
    i = max(1.0, 0.9 / h ** (2 / 3))
    Tm = Tn * (1 - tolpct / 100.0)
    M = max(2.5 * math.sqrt(r2 * Tm), math.tan(th) * (R1 - r2))
    return dict(Tc=T, R1min=R1min, r2=r2, p4a=p4a, p4b=p4b, p4c=p4c, pmax=pmax,
                M=M, s=s, B=B, h=h, i=i, wide=s > B)


def cen_mitre(P_bar, D, eord, tolpct, c, f, z, theta, R):
    th = theta * 2 * PI / 360
    e = eord * (1 - tolpct / 100.0) - c
    A = A_si(e)
    Dm = D - e
    Rmin = A / math.tan(th) + D / 2
    k = f * z * e / (Dm / 2)
    p1 = k * e / (e + 0.643 * math.tan(th) * math.sqrt(Dm / 2 * e)) * 10
    p2 = k * (R - Dm / 2) / (R - Dm / 4) * 10
    p3 = k * e / (e + 1.25 * math.tan(th) * math.sqrt(Dm / 2 * e)) * 10
    pmax = min(p1, p2) if theta <= 22.5 else p3
    M = max(2.5 * math.sqrt(Dm / 2 * e), (R - Dm / 2) * math.tan(th))
    s = 2 * R * math.sin(th)
    cot = 1 / math.tan(th)
    Re = Dm * (1 + cot) / 4 if theta > 22.5 else s * cot / 2
    h = 4 * Re * eord / Dm ** 2
    i = max(1.0, 1.52 / h ** (5 / 6))
    return dict(e=e, Rmin=Rmin, Dm=Dm, p1=p1, p2=p2, p3=p3, pmax=pmax, M=M, s=s, h=h, i=i)


def reducer(D, Ds, L, P_bar, S, E):
    P = P_bar / 10.0
    a = math.atan((D - Ds) / 2 / L)
    cone = 2 * math.cos(a) * (S * E + 0.4 * P)
    return dict(alpha=math.degrees(a), tL=P * D / 2 / (S * E + 0.4 * P),
                tS=P * Ds / 2 / (S * E + 0.4 * P), tcL=P * D / cone, tcS=P * Ds / cone)


if __name__ == "__main__":
    print("blind SI  P40 S138 Dg250 c1.5: %.3f" % blind(40, 138, 1, 1, 250, 1.5))
    print("blind SI  P10 S138 Dg100 c1.5: %.3f" % blind(10, 138, 1, 1, 100, 1.5))
    print("blind ENG P150 S20000 Dg4 c1/16: %.3f" %
          (4 * math.sqrt(3 * 150 / (16 * 20000)) + 2 * 0.0625))
    print("cap SI D323.85 t9.53 P40 c3 12.5%%: Di %.3f R %.3f r %.3f tmin %.3f" %
          cap(323.85, 9.53, 1, 138, 40, 3, 12.5, True))
    print("cap SI D323.85 t9.53 P40 c3 tol 1 mm: tmin %.3f" % cap(323.85, 9.53, 1, 138, 40, 3, 1, False)[3])
    # A plate's under-tolerance below 1 %, in percent.
    print("cap SI D323.85 t9.53 P40 c3 0.5%%: tmin %.3f" % cap(323.85, 9.53, 1, 138, 40, 3, 0.5, True)[3])
    # No mill tolerance (0, or -0 as a stress program writes a signed zero).
    print("cap SI D323.85 t9.53 P40 c3 0%%: tmin %.3f" % cap(323.85, 9.53, 1, 138, 40, 3, 0, True)[3])
    print("cap SI D508 t9.53 P10 c1.5 12.5%%: Di %.3f R %.3f r %.3f tmin %.3f" %
          cap(508, 9.53, 1, 138, 10, 1.5, 12.5, True))
    print("cap SI D508 t9.53 P10 c1.5 tol 1 mm: tmin %.3f" % cap(508, 9.53, 1, 138, 10, 1.5, 1, False)[3])
    Di = 20 - 1.0 + 2 * 0.0625
    tr = 150 * Di / (2 * 20000 - 0.2 * 150)
    print("cap ENG D20 t0.5 P150 c1/16 tol 0.03 in: tmin %.3f" % (tr + 0.03 + 0.0625))
    m = b313_mitre(10, 610, 9.52, 12.5, 1.5, 1, 138, 1, 15, 1000, 3)
    print("b31.3 mitre: Tc %.2f R1min %.2f r2 %.2f 4a %.2f 4b %.2f 4c %.2f Pmax %.2f M %.2f "
          "h %.3f s %.2f B %.2f i %.3f wide %s" % (m["Tc"], m["R1min"], m["r2"], m["p4a"], m["p4b"],
                                                  m["p4c"], m["pmax"], m["M"], m["h"], m["s"],
                                                  m["B"], m["i"], m["wide"]))
    # English single mitre 2.375 x 0.436 in., S 30,000 psi, theta 22.5, R1 5 in.:
    # its allowable pressures pass 10,000 psi (psi in, psi out: no bar factor).
    T = 0.436 * 0.875
    r2 = (2.375 - 0.436) / 2
    k = 30000 * T / r2
    tn = math.tan(22.5 * 2 * PI / 360)
    print("b31.3 mitre ENG 2.375x0.436 S30000: 4a %.2f 4b %.2f 4c %.2f" %
          (k * T / (T + 0.643 * tn * math.sqrt(r2 * T)), k * (5 - r2) / (5 - r2 / 2),
           k * T / (T + 1.25 * tn * math.sqrt(r2 * T))))
    # A 20 m cap, UG-32(d) on the corroded bore.
    print("cap SI D20000 t9.53 P40 c3 12.5%%: Di %.3f R %.3f r %.3f tmin %.3f" %
          cap(20000, 9.53, 1, 138, 40, 3, 12.5, True))
    c = cen_mitre(10, 610, 9.52, 12.5, 1.5, 138, 1, 15, 1000)
    print("cen mitre: e %.2f Rmin %.2f Dm %.2f P1 %.2f P2 %.2f P3 %.2f Pmax %.2f M %.2f h %.3f "
          "s %.2f i %.3f" % (c["e"], c["Rmin"], c["Dm"], c["p1"], c["p2"], c["p3"], c["pmax"],
                             c["M"], c["h"], c["s"], c["i"]))
    c = cen_mitre(10, 610, 9.52, 12.5, 1.5, 138, 1, 30, 1000)
    print("cen mitre theta 30: Pmax %.2f" % c["pmax"])
    r = reducer(323.85, 219.1, 203, 20, 138, 1)
    print("reducer: alpha %.3f tL %.3f tS %.3f tcL %.3f tcS %.3f" %
          (r["alpha"], r["tL"], r["tS"], r["tcL"], r["tcS"]))
    # UG-32(d) (2013) holds alone for ts/L >= 0.002, L = 0.9 D the crown
    # radius of the 2:1 approximation on the corroded bore, ts the thickness
    # it requires there; below it App. 1-4(f) must also be met, itself
    # stated to L/ts 2000.
    for D, t, P, c in ((3000, 6, 1, 0), (1000, 3, 0.5, 0), (3000, 6, 5, 0), (3000, 6, 3, 0),
                       (3000, 6, 4.96, 0), (3000, 6, 1, 3)):
        Pm = P / 10.0
        Dc = D - 2 * t + 2 * c
        tr = Pm * Dc / (2 * 138 - 0.2 * Pm)
        L = 0.9 * Dc
        print("cap range SI D%g t%g P%g c%g: tmin %.3f ts/L %.6f L/ts %.1f %s" %
              (D, t, P, c, tr + c, tr / L, L / tr,
               "holds" if tr / L >= 0.002 else ("1-4(f), past L/t 2000" if L / tr > 2000 else "1-4(f)")))
    # The thin-head formula holds as a pipe's does (B31.3 304.1.2(b)): tr
    # (the pressure thickness on the corroded bore) below D/6 and P/SE at
    # most 0.385; past either, special consideration.
    for D, t, S, P in ((610, 12.7, 20, 400), (610, 12.7, 20, 1900), (610, 12.7, 138, 480), (610, 12.7, 138, 450)):
        Pm = P / 10.0
        Dc = D - 2 * t
        tr = Pm * Dc / (2 * S - 0.2 * Pm)
        print("cap thick SI D%g t%g S%g P%g: tmin %.3f D/6 %.3f P/SE %.4f %s" %
              (D, t, S, P, tr, D / 6, Pm / S,
               "past" if tr >= D / 6 or Pm / S > 0.385 else "holds"))
    # Appendix 1-4(e) is stated for a half-apex angle of 30 deg at most:
    # alpha = atan((D - Ds) / 2 / L) of the golden reducer at shorter tapers.
    for L in (203, 90.72, 90.716, 90):
        print("reducer taper %g: alpha %.6f deg %s" %
              (L, math.degrees(math.atan((323.85 - 219.1) / 2 / L)),
               "past 1-4(e)" if math.degrees(math.atan((323.85 - 219.1) / 2 / L)) > 30 else "1-4(e) holds"))
