# Choking worked by hand, from the gas dynamics of a perfect gas (R = 8314
# J/(kmol K), gauge + 1 bar, pi 3.1415927 as the module takes it), for the
# acoustic fatigue screening:
#
# - Sound power at the source, Carruci and Mueller:
#   PWL = 10 log10[((P1 - P2)/P1)^3.6 W^2 (T1/M)^1.2] + 126.1 (gauge P).
# - The source row takes the gas at the critical pressure
#   Pc = P1abs (2/(k+1))^(k/(k-1)) and T1; a downstream section the gas at
#   P2abs and T2. rho = p M / (R T), c = sqrt(k R T / M), v = W / (rho A),
#   Mach v / c, limit 0.5 c (continuous) or 0.75 c (intermittent).
# - No opening of the source bore d1 passes more than the full bore choked
#   from P1, T1: W* = A P1abs sqrt(k M / (R T1)) (2/(k+1))^((k+1)/(2(k-1))),
#   the throat at T* = 2 T1 / (k + 1). A larger W is refused, naming W* to
#   four significant figures rounded down. W* is worked twice: by that
#   formula, and as rho* c* A from the throat's own state (throat() below).
# - A row chokes where its flow chokes at its bore: a downstream section
#   (P2, T2) at Mach >= 1; the source row where W reaches W* (its gas at the
#   throat state P*, T*: Mach W / (rho* c* A) >= 1). The source row's
#   velocity at Pc and T1 (the screening's conservative value) passes Mach 1
#   on flows below W*: no choke there.
import math

from golden import limit  # the design-limit table, one copy

R = 8314.0
PI = 3.1415927


def action(e):
    return 'A' if e <= 3 else 'B' if e <= 5 else 'C' if e <= 10 else 'D' if e <= 15 else 'E'


def wstar(p1, t1c, m, k, d_mm):
    a = PI * (d_mm / 1000) ** 2 / 4
    return a * (p1 + 1) * 1e5 * math.sqrt(k * m / (R * (t1c + 273.15))) * (2 / (k + 1)) ** ((k + 1) / (2 * (k - 1)))


def throat(p1, t1c, m, k, d_mm):
    """The bore choked from the stagnation state P1abs, T1: its throat at
    T* = 2 T1/(k+1), P* = P1abs (2/(k+1))^(k/(k-1)); rho* = P* M / (R T*),
    c* = sqrt(k R T* / M), W* = rho* c* A."""
    t1 = t1c + 273.15
    ts = 2 * t1 / (k + 1)
    ps = (p1 + 1) * 1e5 * (2 / (k + 1)) ** (k / (k - 1))
    rho = ps * m / (R * ts)
    c = math.sqrt(k * R * ts / m)
    a = PI * (d_mm / 1000) ** 2 / 4
    return ts, ps, rho, c, rho * c * a


def down4(x):
    dec = max(0, 3 - math.floor(math.log10(x)))
    return '%.*f' % (dec, math.floor(x * 10 ** dec) / 10 ** dec)


def case(name, p1, p2, t1c, t2c, w, m, k, sections, cont):
    """sections: [(d_mm, L_m)], the first at d1."""
    t1, t2 = t1c + 273.15, t2c + 273.15
    print(name)
    ws = wstar(p1, t1c, m, k, sections[0][0])
    if w > ws:
        print(f'  W {w} > W* {ws:.4f} kg/s: refused, "at most {down4(ws)} kg/s"')
        return
    pc = (p1 + 1) * (2 / (k + 1)) ** (k / (k - 1))
    chokes_device = p2 + 1 <= pc
    pwl = 10 * math.log10(((p1 - p2) / p1) ** 3.6 * w * w * (t1 / m) ** 1.2) + 126.1
    print(f'  W* {ws:.4f} kg/s (W {w} passes); Pc {pc:.4f} bar abs, P2 {p2 + 1} bar abs: '
          f'{"the device chokes" if chokes_device else "the device does not choke"}')
    rows = [(sections[0][0], 0.0)] + sections
    level = pwl
    for i, (d, L) in enumerate(rows):
        if i:
            level = max(0.0, level - 0.06 * L / (d / 1000))
        p, t = (pc, t1) if i == 0 else (p2 + 1, t2)
        rho = 1e5 * p * m / (R * t)
        c = math.sqrt(k * R * t / m)
        v = w / (rho * PI * (d / 1000) ** 2 / 4)
        mach = v / c
        lim = (0.5 if cont else 0.75) * c
        chokes = mach >= 1 if i else w >= ws
        e = level - limit(d / 1000)
        act = f'Action {action(e)} (excess {e:.4f})' if e > 0 else 'None'
        print(f'  row {i} ({d} mm): PWL {level:.4f} dB, {act}; v {v:.4f} m/s Mach {mach:.6f} '
              f'limit {lim:.4f} {"EXCEEDED" if v > lim else "within"}'
              f'{"; CHOKES at this bore" if chokes else ""}')


# The letdown: M 18, k 1.3, P1 120, P2 10 bar G, T1 100, T2 80 deg C,
# 80 kg/s, 150 mm x 5 m, 250 mm x 50 m, 300 mm x 30 m; intermittent.
WORKED = [(150, 5), (250, 50), (300, 30)]
case('worked case', 120, 10, 100, 80, 80, 18, 1.3, WORKED, False)
case('worked case, T2 = T1', 120, 10, 100, 100, 80, 18, 1.3, WORKED, False)
# A relief valve at full capacity into the same piping: 20 to 0.5 bar G, 19 kg/s.
case('relief valve', 20, 0.5, 100, 80, 19, 18, 1.3, WORKED, False)
# A compressor recycle that does not choke (P2/P1 abs 0.84 > 0.55): natural
# gas M 19, k 1.27, 60 to 50 bar G, 40 to 35 deg C, 85 kg/s, 100 mm x 10 m;
# continuous. Its source row is past Mach 1 at the critical pressure, which
# the gas never has here.
case('recycle', 60, 50, 40, 35, 85, 19, 1.27, [(100, 10)], True)
# A full-bore 50 mm blow-down of the same gas from 100 bar G at 40 deg C to
# 1 bar G and 40 deg C, 5 m: 34.5 and 35.45 kg/s pass (W* 35.4538), 35.46
# and 36 do not.
for w in (34.5, 35.45, 35.46, 36):
    case(f'50 mm blow-down {w} kg/s', 100, 1, 40, 40, w, 19, 1.27, [(50, 5)], True)
# The golden case (P1 100, P2 5, T1 60, T2 50, W 60, M 20, k 1.3; 200 x 10,
# 300 x 20, 400 x 40; intermittent), and with W set for Mach .9996 and
# 1.0004 in section 1.
GOLD = [(200, 10), (300, 20), (400, 40)]
case('golden', 100, 5, 60, 50, 60, 20, 1.3, GOLD, False)
rho2 = 1e5 * 6 * 20 / (R * 323.15)
c2 = math.sqrt(1.3 * R * 323.15 / 20)
a200 = PI * 0.2 ** 2 / 4
for mach in (0.9996, 1.0004):
    w = mach * rho2 * c2 * a200
    print(f'golden at section-1 Mach {mach}: W {w:.10f}')
    case(f'  golden W {w:.6f}', 100, 5, 60, 50, round(w, 6), 20, 1.3, GOLD, False)
# The golden case with section 1 a hair over its velocity limit: v = limit +
# 0.004 m/s, shown "#0.0" both alike.
w = (0.75 * c2 + 0.004) * rho2 * a200
print(f'golden, section 1 over its limit by 0.004 m/s: W {w:.10f}')
case(f'  golden W {w:.8f}', 100, 5, 60, 50, round(w, 8), 20, 1.3, GOLD, False)
# The golden source 0.003 dB over its limit at 200 mm (172.5 dB): W from
# PWL = PWL(W=1) + 20 log10 W.
p_1 = 10 * math.log10((95 / 100) ** 3.6 * (333.15 / 20) ** 1.2) + 126.1
w = 10 ** ((172.5 + 0.003 - p_1) / 20)
print(f'golden source 0.003 dB over 172.5: W {w:.10f}')
case(f'  golden W {w:.8f}', 100, 5, 60, 50, round(w, 8), 20, 1.3, GOLD, False)
# The velocity edge cases, air M 29, k 1.4, 10 to 0 bar G, 20 to 10 deg C,
# 10 kg/s, 5 m at d1: 150 mm and 50 mm (the latter past W*).
for d in (150, 50):
    case(f'air {d} mm', 10, 0, 20, 10, 10, 29, 1.4, [(d, 5)], True)
print(f'air 50 mm W* {wstar(10, 20, 29, 1.4, 50):.4f}')

# The 50 mm blow-down at the throat: natural gas M 19, k 1.27, 100 bar G,
# 40 deg C, 50 mm bore. The source row shows Mach 1.037 at Pc and T1 on
# 34.5 kg/s; at the choked state the same flow is Mach 0.973, below the
# 35.45 kg/s the bore passes: no choke note, and the refusal's limit is the
# same W*. Only W = W* (refused past it) chokes the source row.
ts, ps, rho, c, w_throat = throat(100, 40, 19, 1.27, 50)
print(f'50 mm throat: T* {ts:.4f} K, P* {ps / 1e5:.4f} bar abs, rho* {rho:.4f} kg/m3, c* {c:.4f} m/s, '
      f'W* {w_throat:.4f} kg/s (formula {wstar(100, 40, 19, 1.27, 50):.4f}, shown "at most {down4(w_throat)}")')
for w in (34.5, 35.45, w_throat, 35.46):
    mach_star = w / (rho * c * PI * 0.05 ** 2 / 4)
    print(f'  W {w:.6f}: Mach at the throat state {mach_star:.4f}; source row chokes {w >= w_throat}; '
          f'refused {w > w_throat}')
