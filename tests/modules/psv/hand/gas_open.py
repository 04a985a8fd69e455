# API RP 520 Part II, open discharge of gas: F1 = 0.0359 W sqrt(k T / ((k+1) M)) (SI, N,
# W kg/h, T K) or W/366 sqrt(k T / ((k+1) M)) (English, lbf, lb/h, deg R); the orifice
# momentum F2 = (W/3600)^2 R T / (g P Aa) (SI with 98 for bar, mm2 to N); F3 = Pd Ad.
# Sonic check: Pcr = P1 (2/(k+1))^(k/(k-1)), rho = Pcr/(R T), v = m'/(rho Aa),
# c = sqrt(k Pcr / rho), Fm = k Pcr Aa.
import math
PI = 3.1415927

def si(P, W, T, M, k, Ar, Aa, Pd, daf, Do, t):
    Wa = W * Aa / Ar
    P1, R, T1, g = P + 1.0, 8314.0 / M, T + 273.15, 9.81
    F1 = 0.0359 * Wa * math.sqrt(k * T1 / ((k + 1) * M))
    F2 = (Wa / 3600) ** 2 * 98 * R * T1 / (g * P1 * Aa)
    Ad = PI / 4 * (Do - 2 * t) ** 2
    F3 = Pd * 1e5 * Ad * 1e-6          # Pa on m2
    Pcr = P1 * (2 / (k + 1)) ** (k / (k - 1))
    rho = Pcr * 1e5 / (R * T1)
    v = (Wa / 3600) / (rho * Aa * 1e-6)
    c = math.sqrt(k * Pcr * 1e5 / rho)
    Fm = k * Pcr * 1e5 * Aa * 1e-6
    return dict(Wa=Wa, F1=F1, F2=F2, Ad=Ad, F3=F3, F4=daf * F1, F5=daf * F2, F1F3=F1 + F3, Fd=daf * (F1 + F3),
                Cp=Pcr, rhoc=rho, vapi=v, Mcv=c, Fm=Fm, Fm2=2 * Fm, F3Fm=F3 + Fm, warn=v > c)

def eng(P, W, T, M, k, Ar, Aa, Pd, daf, Do, t):
    Wa = W * Aa / Ar
    P1, R, T1, g = P + 14.5, 1544.0 / M, T + 459.7, 32.2
    F1 = Wa / 366 * math.sqrt(k * T1 / ((k + 1) * M))
    F2 = (Wa / 3600) ** 2 * R * T1 / (g * P1 * Aa)
    Ad = PI / 4 * (Do - 2 * t) ** 2
    F3 = Pd * Ad
    # sonic check in SI: in2 -> mm2, lb -> kg, psi -> bar, deg F -> K, back to ft/s, lbf, psi, lb/ft3
    Aam, Wm, Rm = Aa * 25.4 ** 2, Wa / 2.2046, 8314.0 / M
    Pcr = P1 / 14.5038 * (2 / (k + 1)) ** (k / (k - 1))
    rho = Pcr * 1e5 / (Rm * ((T - 32) / 1.8 + 273.15))
    v = (Wm / 3600) / (rho * Aam * 1e-6) * 3.281
    c = math.sqrt(k * Pcr * 1e5 / rho) * 3.281
    Fm = k * Pcr * 1e5 * Aam * 1e-6 / 4.448
    return dict(Wa=Wa, F1=F1, F2=F2, Ad=Ad, F3=F3, F4=daf * F1, F5=daf * F2, F1F3=F1 + F3, Fd=daf * (F1 + F3),
                Cp=Pcr * 14.5038, rhoc=rho * 0.06242796, vapi=v, Mcv=c, Fm=Fm, Fm2=2 * Fm, F3Fm=F3 + Fm,
                warn=v > c)

def show(name, d):
    print(name)
    for key, val in d.items():
        print(f"  {key:5s} {val:.4f}" if not isinstance(val, bool) else f"  {key:5s} {val}")

show("SI open (golden)", si(10, 10000, 100, 28, 1.4, 1000, 1186, 1, 2, 168.3, 7.11))
show("SI open, Ar 10000", si(10, 10000, 100, 28, 1.4, 10000, 1186, 1, 2, 168.3, 7.11))
show("SI open, 10 W", si(10, 100000, 100, 28, 1.4, 1000, 1186, 1, 2, 168.3, 7.11))
show("English open (golden)", eng(150, 20000, 200, 28, 1.4, 1.5, 1.838, 15, 2, 6.625, 0.28))
# Relieved below 0 deg C / 0 deg F (LPG, ethylene, nitrogen, winter): the
# formulas take the absolute temperature. Discharge to atmosphere: Pd = 0.
show("SI open, T 0 C", si(10, 10000, 0, 28, 1.4, 1000, 1186, 1, 2, 168.3, 7.11))
show("SI open, T -104 C, Pd 0", si(10, 10000, -104, 28, 1.4, 1000, 1186, 0, 2, 168.3, 7.11))
show("English open, T 0 F", eng(150, 20000, 0, 28, 1.4, 1.5, 1.838, 15, 2, 6.625, 0.28))
show("English open, T -40 F, Pd 0", eng(150, 20000, -40, 28, 1.4, 1.5, 1.838, 0, 2, 6.625, 0.28))
# The dynamic design force of an open discharge, Fd = daf (F1 + F3): ASME
# B31.1 Appendix II applies the dynamic load factor to the whole reaction,
# exit pressure term included. A published metric sheet: open discharge of
# steam, W 81,804 kg/h, 515.6 deg C, M 18.02, k 1.001, exit bore 34,504.24 mm2
# (219.1 x 4.75 mm: 209.6 mm bore), exit pressure 1.0297 bar g, DLF 2; it
# gives 34,539 N with its own rounded constants. Orifice as required (Ar = Aa).
show("SI open, published sheet", si(10, 81804, 515.6, 18.02, 1.001, 1186, 1186, 1.0297, 2, 219.1, 4.75))
# An actual orifice smaller than the required one (several valves sharing the
# flow, or a slipped digit): the forces are those of the flow through Aa,
# Wa = W Aa / Ar, and the window says so. SI: a K orifice typed as 118.6 mm2;
# English: the golden case on a J orifice (1.287 in2) for Ar 1.5 in2.
show("SI open, Aa 118.6 for Ar 1000", si(10, 10000, 100, 28, 1.4, 1000, 118.6, 1, 2, 168.3, 7.11))
show("English open, J orifice 1.287 for Ar 1.5", eng(150, 20000, 200, 28, 1.4, 1.5, 1.287, 15, 2, 6.625, 0.28))
