# Acoustic fatigue, worked by hand from Carruci and Mueller (ASME 82-WA/PVP-8)
# and the module's method: PWL = 10 log10[((P1-P2)/P1)^3.6 W^2 (T1/M)^1.2] + 126.1
# on gauge pressures, decay 0.06 dB per diameter, the design-limit table, the
# gas at the critical pressure and upstream temperature (the source row; the
# downstream sections: downstream.py).
import math

LIM = [(0.05, 175.45), (0.1, 175.8), (0.2, 172.5), (0.3, 169.5), (0.4, 166.2),
       (0.5, 163.8), (0.6, 161.8), (0.7, 160.0), (0.8, 158.8), (0.9, 157.5)]

def limit(d):
    for (d1, l1), (d2, l2) in zip(LIM, LIM[1:]):
        if d1 <= d < d2 or (d2 == 0.9 and d >= d1):
            return l1 + (l2 - l1) * (d - d1) / (d2 - d1)

def pwl(p1, p2, t1c, w, m):
    t = t1c + 273.15
    return 10 * math.log10(((p1 - p2) / p1) ** 3.6 * w * w * (t / m) ** 1.2) + 126.1

def gas(p1, t1c, m, k, w, d_mm, cont):
    t = t1c + 273.15
    r = 8314.0 / m
    pc = (p1 + 1) * (2 / (k + 1)) ** (k / (k - 1))
    rho = 1e5 * pc / (r * t)
    c = math.sqrt(k * r * t)
    a = 3.1415927 * (d_mm / 1000) ** 2 / 4
    v = w / (rho * a)
    return v, v / c, (0.5 if cont else 0.75) * c

if __name__ == "__main__":
    print("golden: P1 100 P2 5 T1 60 W 60 m 20 kc 1.3; sections 200/10, 300/20, 400/40; non-continuous")
    p0 = pwl(100, 5, 60, 60, 20)
    levels = [p0]
    dias = [0.2, 0.2, 0.3, 0.4]
    for L, d in [(10, 0.2), (20, 0.3), (40, 0.4)]:
        levels.append(max(0.0, levels[-1] - 0.06 * L / d))
    for i, (L, d) in enumerate(zip(levels, dias)):
        lim = limit(d)
        ex = L - lim
        v, M, vl = gas(100, 60, 20, 1.3, 60, d * 1000, False)
        print(f"row {i}: pwl {L:.4f} limit {lim:.4f} excess {ex:.4f} 50D {50*d:.3f} 50DE/3 {50*d*ex/3:.4f} v {v:.3f} M {M:.4f} vlim {vl:.3f}")

    print("edge: P1 10 P2 1 T1 20 W 10 m 20:", f"{pwl(10, 1, 20, 10, 20):.4f}", f"{pwl(100, 10, 20, 10, 20):.4f}")
    for d in (150, 50):
        v, M, vl = gas(10, 20, 29, 1.4, 10, d, True)
        _, _, vl2 = gas(10, 20, 29, 1.4, 10, d, False)
        print(f"edge kc 1.4 m 29 T1 20 P1 10 W 10 d1 {d}: v {v:.3f} M {M:.4f} limits {vl:.3f} / {vl2:.3f}")
    for d in (0.05, 0.15, 0.3, 0.7, 0.9, 0.92):
        print(f"limit {d}: {limit(d):.4f}" if d <= 0.9 else f"limit {d}: {157.5 - 1.3 * (d - 0.9) / 0.1:.4f} (last interval extended)")
