# A flow no pipe row can pass, worked by hand. Gas in a pipe goes no faster
# than sound: the Mach number of a row is u / c with u = W / (rho A),
# A = pi d^2 / 4, and c = sqrt(k R T / M) (R = 8314 J/(kmol K)); the row
# passes at most rho c A (Mach 1). The source row takes the gas at the
# critical pressure Pc = P1abs (2/(k+1))^(k/(k-1)) and T1, a downstream
# section the gas at P2abs and T2 (ideal gas rho = p M / (R T)). The row with
# the highest Mach number chokes first. Gauge + 1 bar; pi 3.1415927.
import math

R = 8314.0
PI = 3.1415927


def rows(p1, p2, t1c, t2c, w, m, k, dias):
    t1, t2 = t1c + 273.15, t2c + 273.15
    pc = (p1 + 1) * (2 / (k + 1)) ** (k / (k - 1))
    out = []
    for i, d in enumerate(dias):
        p, t = (pc, t1) if i == 0 else (p2 + 1, t2)
        rho = 1e5 * p * m / (R * t)
        c = math.sqrt(k * R * t / m)
        a = PI * (d / 1000) ** 2 / 4
        u = w / (rho * a)
        out.append((i, d, p, t2c if i else t1c, u / c, rho * c * a))
    return out


def down3(x):
    # three significant figures, rounded down
    dec = max(0, 2 - math.floor(math.log10(x)))
    return '%.*f' % (dec, math.floor(x * 10 ** dec) / 10 ** dec)


NAMES = ['Source', 'Source to Point 1', 'Point 1 to Point 2', 'Point 2 to Point 3']


def case(name, *args):
    rs = rows(*args)
    worst = max(rs, key=lambda r: r[4])
    print(name)
    for i, d, p, t, mach, cap in rs:
        print('  row %d (%s mm, %.2f bar abs, %s deg C): Mach %.4f, passes %.4f kg/s' % (i, d, p, t, mach, cap))
    if worst[4] > 1:
        print('  chokes in %s: %s mm, %.2f bar abs, %s deg C; at most %s kg/s' %
              (NAMES[worst[0]], worst[1], worst[2], worst[3], down3(worst[5])))
    else:
        print('  every row at Mach 1 or below')


# Air, 10 bar G, 20 deg C, 10 kg/s, M 29, k 1.4, 50 mm, downstream 8 bar G and
# 10 deg C: the source chokes first.
case('air 50 mm, P2 8', 10, 8, 20, 10, 10, 29, 1.4, [50, 50])
# The same with P2 1 bar G: the section at 2 bar abs chokes first.
case('air 50 mm, P2 1', 10, 1, 20, 10, 10, 29, 1.4, [50, 50])
# The golden case (P1 100, P2 5, T1 60, T2 30, M 20, k 1.3; 200, 300, 400 mm)
# at 60 kg/s, at ten times that, and either side of the most the 200 mm
# section passes.
for w in (60, 600, 60.5, 60.6):
    case('golden W %s' % w, 100, 5, 60, 30, w, 20, 1.3, [200, 200, 300, 400])
# The choked reduction: P1 120, P2 10, T1 100, T2 80, W 80, M 18, k 1.3.
case('choked reduction', 120, 10, 100, 80, 80, 18, 1.3, [150, 150, 250, 300])
