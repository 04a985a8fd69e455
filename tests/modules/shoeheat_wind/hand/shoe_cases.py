# Pipe shoe heat balance worked by hand from the lumped one-dimensional model:
# conduction down the shoe plates k A (T1 - T) / y against convection from the
# base plate area h Ab (T - Ta), solved for T at depth y. Insulated zone with
# hi, exposed zone with ho, started from the temperature the shoe would need at
# the pipe to reach Tei at the end of the insulation. English units inside:
# in, ft, Btu/hr.ft.degF, Btu/hr.ft2.degF, degF. Prints the shown captions.
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', '..', 'flange', 'hand'))
from vbformat import fmt  # noqa: E402

# name, si, type (1 two axial plates, 2 single plate or tee, 3 plates + web),
# OD in, wall in, insul, shoe length, base width, L, P, W, Pw, k, hi, ho, Tp, Ta
# (lengths other than OD and wall in mm under SI; k in W/m.K, h in W/m2.K, T in degC)
CASES = [
    ('S1', False, 2, 12.75, 0.406, 5, 14, 9, 10, 0.375, 0.0, 0.0, 25, 0.5, 3, 750, 90),
    ('S2', False, 1, 12.75, 0.406, 5, 14, 9, 10, 0.375, 8, 0.0, 25, 0.5, 3, 750, 90),
    ('S3', False, 3, 12.75, 0.406, 5, 14, 9, 10, 0.375, 8, 0.5, 25, 0.5, 3, 750, 90),
    ('S1M', True, 2, 12.75, 0.406, 127, 355.6, 228.6, 254, 9.525, 0.0, 0.0, 43.26008, 2.839, 17.034, 398.889, 32.222),
    ('S3M', True, 3, 12.75, 0.406, 127, 355.6, 228.6, 254, 9.525, 203.2, 12.7, 43.26008, 2.839, 17.034, 398.889, 32.222),
    # a cold line: brine pipe at -20 degF in 70 degF air, single plate
    ('COLD', False, 2, 6.625, 0.28, 2, 12, 6, 6, 0.5, 0.0, 0.0, 26, 0.4, 2.5, -20, 70),
    # no insulation, no air convection: the shoe stays at pipe temperature in
    # the insulated zone (s = 0) and Tb follows the air coefficient only
    ('BARE', False, 1, 10.75, 0.365, 0, 10, 8, 4, 0.5, 6, 0.0, 25, 0.0, 2, 500, 60),
]


def shoe(c):
    name, si, typ, D, wall, ins, Ls, Bw, L, P, W, Pw, k, hi, ho, Tp, Ta = c
    if si:
        ins, Ls, Bw, L, P, W, Pw = (v / 25.4 for v in (ins, Ls, Bw, L, P, W, Pw))
        k = k * 0.5779
        hi, ho = hi / 5.678, ho / 5.678
        Tp, Ta = Tp * 1.8 + 32, Ta * 1.8 + 32
    r = D / 2
    Ab = Ls * Bw / 144
    if typ == 2:
        A = Ls * P / 144
        H = L / 12
    else:
        # plate centres (P + W)/2 off the vertical centre line meet the pipe
        # at this height above the base plate
        hp = L + r - math.sqrt(r * r - ((P + W) / 2) ** 2)
        if typ == 1:
            A = 2 * Ls * P / 144
            H = hp / 12
        else:
            A = W * Pw / 144 + 2 * Ls * P / 144
            H = (L + 2 * hp) / 3 / 12
    s = ins / 12

    def t_at(T1, h, y):
        return (k * A * T1 + h * Ab * y * Ta) / (k * A + h * Ab * y)

    Tei = t_at(Tp, hi, s)
    # start temperature of a shoe in air all along that reaches Tei at depth s
    T1x = ((k * A + ho * Ab * s) * Tei - ho * Ab * s * Ta) / (k * A)
    Tb = t_at(T1x, ho, H)
    lf = 25.4 if si else 1
    shown = lambda T: (T - 32) / 1.8 if si else T
    out = dict(A=A, Ab=Ab, H=H, s=s, Tei=Tei, T1x=T1x, Tb=Tb,
               L30=fmt(H * 12 * lf, '#.00'), L32=fmt(A * 144 * (lf * lf), '#.00'),
               L19=fmt(shown(Tei), '#.0'), L21=fmt(shown(Tb), '#.0'))

    # temperature axis: ten divisions between pipe and base plate temperature
    hot = Tp > Ta
    Ts, Te, R = Tp, Tb, abs(Tp - Tb)
    if si:
        Ts, Te, R = (Ts - 32) / 1.8, (Te - 32) / 1.8, R / 1.8
    v = []
    for kk in range(11):
        if hot:
            val = Te if kk == 0 else Ts if kk == 10 else Ts - (10 - kk) * R / 10
        else:
            val = Ts if kk == 0 else Te if kk == 10 else Ts + kk * R / 10
        v.append(str(math.floor(val)))
    hl = []
    for kk in range(11):
        val = H - kk * (H / 10)
        if si:
            hl.append(fmt(304.8 * val, '#.' if kk == 0 else '#.0'))
        else:
            hl.append(fmt(12 * val, '#.00'))
    out['v'] = v
    out['h'] = hl

    # curve: 50 steps through the insulation from the pipe, then 50 steps
    # from the end of the insulation to the base plate
    Rden = R * 1.8 if si else R

    def ypos(T):
        if hot:
            return 100 + 5000 * (Tp - T) / Rden
        return 5100 - 5000 * abs(T - Tp) / Rden

    run1, run2 = [], []
    d = 0.0
    for i in range(50):
        d += s / 50
        T = t_at(Tp, hi, d)
        y = ypos(T)
        run1.append((d, T, math.floor(500 + 5000 * d / H), y if hot else math.floor(y)))
    d = s
    for i in range(50):
        d += (H - s) / 50
        T = t_at(T1x, ho, d)
        run2.append((d, T, math.floor(500 + 5000 * d / H), math.floor(ypos(T))))
    out['run1'], out['run2'] = run1, run2
    return out


if __name__ == '__main__':
    for c in CASES:
        o = shoe(c)
        print(c[0], 'A %.6f Ab %.6f H %.6f s %.6f Tei %.4f T1x %.4f Tb %.4f' %
              (o['A'], o['Ab'], o['H'], o['s'], o['Tei'], o['T1x'], o['Tb']))
        print('   captions', o['L30'], o['L32'], o['L19'], o['L21'])
        print('   v00..v10', o['v'])
        print('   h00..h10', o['h'])
        for tag, run in (('run1', o['run1']), ('run2', o['run2'])):
            for i in (0, 24, 49):
                d, T, x, y = run[i]
                print('   %s[%d] d %.6f T %.4f x %d y %.4f' % (tag, i, d, T, x, y))
