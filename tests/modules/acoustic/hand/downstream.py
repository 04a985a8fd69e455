# Gas velocity and Mach number in each row, worked by hand. The source row
# (row 0) takes the gas choked in the device: the critical pressure
# Pc = P1abs (2/(k+1))^(k/(k-1)) at the upstream temperature. A downstream
# section (rows 1..5) carries the mass flow in gas that has expanded to the
# downstream state: ideal gas rho = P2abs M / (R T2), speed of sound
# c = sqrt(k R T2 / M); v = W / (rho A), A = pi d^2 / 4. Velocity limit
# 0.5 c (continuous service) or 0.75 c (intermittent). Gauge to absolute:
# + 1 bar. R = 8314 J/(kmol K); pi as the module takes it, 3.1415927.
import math

R = 8314.0
PI = 3.1415927


def row(w, rho, c, d_mm, cont):
    a = PI * (d_mm / 1000) ** 2 / 4
    v = w / (rho * a)
    lim = (0.5 if cont else 0.75) * c
    return v, v / c, lim, v > lim


def case(name, p1, p2, t1c, t2c, w, m, k, dias, cont):
    t1, t2 = t1c + 273.15, t2c + 273.15
    pc = (p1 + 1) * (2 / (k + 1)) ** (k / (k - 1))
    rho_c = 1e5 * pc * m / (R * t1)
    c1 = math.sqrt(k * R * t1 / m)
    rho2 = 1e5 * (p2 + 1) * m / (R * t2)
    c2 = math.sqrt(k * R * t2 / m)
    print(f"{name}: Pc {pc:.4f} bar abs, rho_c {rho_c:.4f}, c(T1) {c1:.3f}; "
          f"rho2 {rho2:.4f} kg/m3, c(T2) {c2:.3f} m/s")
    for i, d in enumerate(dias):
        rho, c = (rho_c, c1) if i == 0 else (rho2, c2)
        v, mach, lim, fast = row(w, rho, c, d, cont)
        print(f"  row {i} ({d} mm): v {v:.3f} m/s  Mach {mach:.4f}  limit {lim:.3f}  "
              f"{'EXCEEDED' if fast else 'within'}")


# The choked reduction: P1 120, P2 10 bar G, T1 100, T2 80 deg C, W 80 kg/s,
# M 18, k 1.3; 150 mm x 5 m, 250 mm x 50 m, 300 mm x 30 m; non-continuous.
case("choked", 120, 10, 100, 80, 80, 18, 1.3, [150, 150, 250, 300], False)
# The module's golden case: P1 100, P2 5, T1 60, T2 50, W 60, M 20, k 1.3;
# 200, 300, 400 mm; non-continuous.
case("golden", 100, 5, 60, 50, 60, 20, 1.3, [200, 200, 300, 400], False)
# Air through 150 mm and 50 mm: P1 10, P2 0, T1 20, T2 10, W 10, M 29, k 1.4.
for d in (150, 50):
    for cont in (True, False):
        case(f"air {d} {'continuous' if cont else 'intermittent'}", 10, 0, 20, 10, 10, 29, 1.4, [d, d], cont)
# A 300 mm section followed by 50 mm (only the small one too fast).
case("air 300 then 50", 10, 0, 20, 10, 10, 29, 1.4, [300, 300, 50], True)
# The golden case as an isothermal letdown: T2 = T1 = 60 deg C.
case("golden isothermal", 100, 5, 60, 60, 60, 20, 1.3, [200, 200, 300, 400], False)
# The inputs that take a sign (gauge pressures, temperatures) typed either
# way: air, P1 10 bar G, W 10 kg/s, M 29, k 1.4, a 300 mm source bore and
# 300 mm x 10 m, continuous. A downstream vacuum raises P1 - P2, so the sound power,
# and thins the gas, so the velocity: never lower than at 0 bar G.
from golden import pwl
print("signs: air P1 10, W 10, M 29, k 1.4, 300 mm, continuous")
for p2, t1c, t2c in ((1, 20, 10), (0, 20, 10), (-0.5, 20, 10), (0, -20, -30)):
    t2 = t2c + 273.15
    rho2 = 1e5 * (p2 + 1) * 29 / (R * t2)
    c2 = math.sqrt(1.4 * R * t2 / 29)
    v, mach, lim, fast = row(10, rho2, c2, 300, True)
    print(f"  P2 {p2} T1 {t1c} T2 {t2c}: PWL {pwl(10, p2, t1c, 10, 29):.4f}  row 1 v {v:.3f} Mach {mach:.4f} "
          f"limit {lim:.3f} {'EXCEEDED' if fast else 'within'}")
