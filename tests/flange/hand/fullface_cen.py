# Full-face flanges to PD 5500 3.8.3 and EN 13445-3 (full-face gasket over
# the face, or metal-to-metal contact at the outer edge), worked by hand from
# the code equations. Entries in SI as typed; the program works in in., lbf
# and psi with the window's conversion factors (25.4, 145.038, 4.448,
# 14.5038), so the shown numbers are formed the same way here.
#
# Prints the captions the results windows show for each case.
import math
import sys
from vbformat import fmt

PI = 3.141592654
uL, uS, uF, uP = 25.4, 145.038, 4.448, 14.5038
SCI = ' 0.##### e+##'


def golden(**over):
    # SI slip-on: A 340, B 222, C 295, g0 = g1 8, h 10, t 24 mm; gasket
    # 340/222, m 2, y 11 MPa; 8 bolts 20 mm, 225 mm2, holes 22; Sb 160, Sf 120
    # MPa; P 10 bar; E 200 GPa.
    x = dict(A=340, B=222, C=295, g0=8, g1=8, h=10, t=24, c=0, Go=340, Gi=222, m=2, y=11, n=8, db=20, ab=225,
             dh=22, Sb=160, Sf=120, P=10, E=200, M=0, Fax=0, load='p', ext=False, wn=False)
    x.update(over)
    return x


def kf_of(Bmm):
    if Bmm <= 1000:
        return 1.0
    if Bmm < 2000:
        return 2 * (1 + Bmm / 2000) / 3
    return 4 / 3


def calc(x, code):
    # inputs into in., psi, lbf
    A, C, t, dh, db = x['A'] / uL, x['C'] / uL, x['t'] / uL, x['dh'] / uL, x['db'] / uL
    c = x['c'] / uL
    # Corroded for every type: the bore by 2c, a hub (weld neck or slip-on) by c.
    hub = not x.get('flat', False)
    B = x['B'] / uL + 2 * c
    g1 = x['g1'] / uL - (c if hub else 0)
    g0 = x['g0'] / uL - (c if hub else 0)
    Go, Gi, m, y = x['Go'] / uL, x['Gi'] / uL, x['m'], x['y'] * uS
    Sb, Sf, P = x['Sb'] * uS, x['Sf'] * uS, x['P'] * uP
    n, Ab = x['n'], x['n'] * x['ab'] / uL ** 2
    E = x['E'] * 145.038e3
    Mext = x['M'] * 8850.732          # kN.m -> lbf.in
    Fax = x['Fax'] * 1000 / uF         # kN -> lbf
    kf = kf_of(B * 25.4)
    Sf = Sf / kf
    out = {}
    strip = 5 / 25.4                   # 2b'' = 5 mm
    metal = Go <= C
    if metal:
        # EN 13445-3 / PD 5500 narrow gasket inside the bolt circle, flange
        # faces in contact at the outer edge.
        b0 = (Go - Gi) / 4
        b = b0 if b0 <= 0.25 else 0.5 * math.sqrt(b0)
        G = (Go + Gi) / 2 if b0 <= 0.25 else Go - 2 * b
        out['lblb0gas'] = fmt(b0 * uL, ' ##.####')
        out['lblbgas'] = fmt(b * uL, ' ##.####')
    else:
        Gin = Gi if Gi > B else B
        Gout = A if A < Go else Go
        b0d = min(Gout - C, C - Gin)
        bd_mm = 4 * math.sqrt(25.4 * b0d)          # b' = 4 sqrt(b0') in mm
        G = C - (dh + strip)                        # reaction at the hole edge less 2b''
        out['lblb0gas'] = fmt(b0d * uL, ' ##.####')
        out['lblbgas'] = fmt(bd_mm, ' ##.####')
    Pe = 16 * Mext / (PI * G ** 3) + 4 * Fax / (PI * G ** 2)
    Pd = P if x['load'] == 'p' else P + Pe
    p = Pd if x['ext'] else P

    def loads(q):
        if metal:
            H = PI / 4 * G ** 2 * q
            HG = 0
        else:
            H = PI / 4 * (C - dh) ** 2 * q
            HG = 2 * PI * strip * G * m * q
        HD = PI / 4 * B ** 2 * q
        HT = H - HD
        hD = (C - B - g1) / 2
        if metal:
            hT = (2 * C - G - B) / 4
            hG = 0
            hR = (A - C) / 2
        else:
            hT = (C - B + dh + strip) / 4
            hG = (dh + strip) / 2
            hR = (Gout - C + dh) / 4
        MR = HD * hD + HT * hT + HG * hG
        return dict(H=H, HG=HG, HD=HD, HT=HT, hD=hD, hT=hT, hG=hG, hR=hR, MR=MR, HR=MR / hR,
                    MD=HD * hD, MT=HT * hT, MG=HG * hG)

    L = loads(p)
    Lo = loads(Pd) if code == 'en' else L
    Wo = Lo['H'] + Lo['HG'] + Lo['HR']
    Amo = Wo / Sb
    tp = math.sqrt(6 * abs(L['MR']) / (Sf * (PI * C - n * dh)))
    out['Lblggas'] = fmt(G * uL, ' ####.##')
    out['lblpe'] = fmt(Pe / uP, ' ####0.0#')
    out['lblp'] = fmt(Pd / uP, ' ####0.0#')
    out['lblmop'] = fmt(L['MR'] * uF * uL, SCI)
    out['lblwm1'] = fmt(Wo * uF, SCI)
    out['lblam1'] = fmt(Amo * uL ** 2, ' #####.##')
    out['lblab'] = fmt(Ab * uL ** 2, ' #####.##')
    out['Lbltp'] = fmt(tp * uL, ' ####.###')
    out['Label45'] = fmt(t * uL, ' ####.##')
    out['lblhhd'] = fmt(L['hD'] * uL, ' ####.##')
    out['lblhht'] = fmt(L['hT'] * uL, ' ####.##')
    out['lblhp'] = fmt(L['hR'] * uL, ' ####.##')
    out['lblw'] = fmt(L['H'] * uF, SCI)
    out['lblhd'] = fmt(L['HD'] * uF, SCI)
    out['lblht'] = fmt(L['HT'] * uF, SCI)
    out['lblhdhd'] = fmt(L['MD'] * uF * uL, SCI)
    out['lblhtht'] = fmt(L['MT'] * uF * uL, SCI)
    if metal:
        Am = Amo
        out['lblh'] = fmt(L['H'] * uF, SCI)
        # the edge reaction HR = MR / hR and its arm hR, on the window's
        # intermediate data in place of HG and hG (there is no gasket load)
        out['lblhg'] = fmt(L['HR'] * uF, SCI)
        out['lblhhg'] = fmt(L['hR'] * uL, ' ####.##')
    else:
        Wgs = PI * C * (bd_mm / 25.4) * y
        Amg = Wgs / Sb
        Am = Amo if Amo > Amg else Amg
        out['lblwm2'] = fmt(Wgs * uF, SCI)
        out['lblam2'] = fmt(Amg * uL ** 2, ' #####.##')
        out['lblh'] = fmt(L['HR'] * uF, SCI)
        out['lblhg'] = fmt(L['HG'] * uF, SCI)
        if code == 'en':
            pitch = C * math.sin(PI / n)                       # chord
            smax = 2 * dh * uL + 6 * t * uL / (m + 0.5)        # mm
            out['Lblts'] = fmt(smax, ' ####.###')
        else:
            pitch = PI * C / n                                 # arc
            ts = (m + 0.5) * (pitch - 2 * db) / (6 * (E / 145.038 / 200000) ** 0.25)
            out['Lblts'] = fmt(ts * uL, ' ####.###')
        out['Lblbspc'] = fmt(pitch * uL, ' ####.##')
    out['lblam'] = fmt(Am * uL ** 2, ' #####.##')
    return out


CASES = [
    ('Pd5500Golden', 'pd', golden()),
    ('EnGolden', 'en', golden()),
    # metal contact: gasket 290/222 inside the bolt circle
    ('Pd5500Metal', 'pd', golden(Go=270, Gi=230)),
    ('EnMetal', 'en', golden(Go=270, Gi=230)),
    # metal contact: the golden gasket cut to 280 mm, inside the bolt circle
    ('Pd5500Metal280', 'pd', golden(Go=280)),
]

if __name__ == '__main__':
    for name, code, x in CASES:
        print(name)
        for k, v in calc(x, code).items():
            print('  %-10s "%s"' % (k, v))
