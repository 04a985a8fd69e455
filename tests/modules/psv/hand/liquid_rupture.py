# Liquid to a closed system by mass momentum: the orifice flow Qa = Qr Aa / Ar leaves
# with v^2 / 2 = dp / rho + (Qa / Ap)^2 / 2, F1 = m' v = rho Qa v (English: mass
# density rho / g in slug/ft3, dp in lbf/ft2). Rupture disc: F = 0.63 daf (k + 0.2) ac (P + Patm).
import math
PI = 3.1415927

def liq_si(P, Pd, Qr, Rho, Ar, Aa, daf, Do, t):
    Qa = Qr * Aa / Ar
    Ap = PI / 4 * ((Do - 2 * t) / 1000) ** 2
    v = math.sqrt(2 * ((P - Pd) * 1e5 / Rho + 0.5 * (Qa / Ap) ** 2))
    F1 = Rho * Qa * v
    return dict(Qa=Qa, Ap=Ap, F1=F1, F4=daf * F1)

def liq_eng(P, Pd, Qr, Rho, Ar, Aa, daf, Do, t):
    Qa = Qr * Aa / Ar
    Ap = PI / 4 * ((Do - 2 * t) / 12) ** 2
    m = Rho / 32.174
    v = math.sqrt(2 * ((P - Pd) * 144 / m + 0.5 * (Qa / Ap) ** 2))
    F1 = m * Qa * v
    return dict(Qa=Qa, Ap=Ap, F1=F1, F4=daf * F1)

def rup(P, k, CDi, daf, si):
    ac = PI / 4 * CDi ** 2
    F = 0.63 * daf * (k + 0.2) * (ac * 1e-6) * (P + 1) * 1e5 if si else 0.63 * daf * (k + 0.2) * ac * (P + 14.7)
    return dict(ac=ac, F=F)

def show(name, d):
    print(name)
    for key, val in d.items():
        print(f"  {key:5s} {val:.6f}")

show("Liquid SI (golden)", liq_si(10, 1, 0.05, 1000, 1000, 1186, 2, 114.3, 6.02))
show("Liquid English", liq_eng(150, 15, 1.5, 62.4, 1.5, 1.838, 2, 4.5, 0.237))
show("Liquid SI, Pd = P", liq_si(10, 10, 0.05, 1000, 1000, 1186, 2, 114.3, 6.02))
show("Rupture SI CDi 100 (golden)", rup(10, 1.4, 100, 2, True))
show("Rupture SI CDi 300", rup(10, 1.4, 300, 2, True))
show("Rupture English CDi 4", rup(150, 1.4, 4, 2, False))
show("Liquid SI, Pd 0 (to atmosphere)", liq_si(10, 0, 0.05, 1000, 1000, 1186, 2, 114.3, 6.02))
# An actual orifice smaller than the required one: the force of the flow
# through Aa, Qa = Qr Aa / Ar. SI: the golden case on a J orifice (830.3 mm2)
# for Ar 1000 mm2; English: 1.287 in2 for Ar 1.5 in2.
show("Liquid SI, J orifice 830.3 for Ar 1000", liq_si(10, 1, 0.05, 1000, 1000, 830.3, 2, 114.3, 6.02))
show("Liquid English, J orifice 1.287 for Ar 1.5", liq_eng(150, 15, 1.5, 62.4, 1.5, 1.287, 2, 4.5, 0.237))
# The downstream pressure of a closed system takes a sign: a vacuum there
# adds to the drop P - Pd, and so to the force (the golden liquid at Pd 1,
# 0 and -1 bar G: 2552.06, 2686.32, 2814.18 N).
show("Liquid SI, Pd -1 (vacuum downstream)", liq_si(10, -1, 0.05, 1000, 1000, 1186, 2, 114.3, 6.02))
