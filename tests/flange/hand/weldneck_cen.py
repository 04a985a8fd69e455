# EN 13445-3 clause 11.5 narrow-face flanges (weld neck: integral hub; slip-on:
# loose hub), worked by hand from the clause: gasket width b and diameter G
# (11.5.2), bolt loads and areas (11.5.3), moments (11.5.4), the ring factors
# T, U, Y, Z, the hub factors F, V, f (closed forms of the charts, as in
# appendix2.py), lambda, the bolt pitch correction cF and the stresses
# (11.5.4.2), with the allowables 1.5 f and f. Entries in SI as typed; the
# program works in in., lbf, psi with the window's factors, so the shown
# numbers are formed the same way here.
import math
from vbformat import fmt
from appendix2 import PI, shape, hub
from fullface_cen import kf_of

uL, uS, uF, uP = 25.4, 145.038, 4.448, 14.5038
SCI = ' 0.##### e+##'
STR = ' ######.###'


def golden(**over):
    # A 515, B 307.9, C 450, g0 8, g1 18, h 50, t 48, c 1.5, FD 410 mm;
    # gasket 385/325 mm, m 2.75, y 25.5 MPa; 16 bolts 30 mm, 519 mm2, holes
    # 33; Sb 147/138, Sf 166/133 MPa; P 40 bar; E hot/cold 191/210 GPa;
    # RF flat, "Pressure".
    x = dict(A=515, B=307.9, C=450, g0=8, g1=18, h=50, t=48, c=1.5, FD=410, Go=385, Gi=325, m=2.75, y=25.5,
             n=16, db=30, ab=519, Sbg=147, Sbo=138, Sfg=166, Sfo=133, P=40, E=191, M=0, Fax=0, load='p',
             ext=False, type='wn')
    x.update(over)
    return x


def val(text):
    import re
    m = re.match(r'[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?', text.replace(' ', ''))
    return float(m.group(0)) if m else 0.0


def calc(x):
    wn = x['type'] == 'wn'
    c = x['c'] / uL
    A, C, t, h, db = x['A'] / uL, x['C'] / uL, x['t'] / uL, x['h'] / uL, x['db'] / uL
    # EN 13445-3 11.5: weld neck and slip-on alike on corroded dimensions
    B = x['B'] / uL + 2 * c
    g0 = x['g0'] / uL - c
    g1 = x['g1'] / uL - c
    FD, Go, Gi, m, y = x['FD'] / uL, x['Go'] / uL, x['Gi'] / uL, x['m'], x['y'] * uS
    Sbg, Sbo = x['Sbg'] * uS, x['Sbo'] * uS
    kf = kf_of(B * 25.4)
    Sfg, Sfo = x['Sfg'] * uS / kf, x['Sfo'] * uS / kf
    P = x['P'] * uP
    n = x['n']
    E = x['E'] * 145.038e3
    out = {}
    ang = math.atan((g1 - g0) / h) * 57.296
    out['lblhan'] = fmt(ang, ' #0.##')
    Gc = FD if Go >= FD else Go
    b0 = (Gc - Gi) / 4
    b = b0 if b0 <= 0.25 else 0.5 * math.sqrt(b0)
    G = (Gc + Gi) / 2 if b0 <= 0.25 else Gc - 2 * b
    Pe = 16 * x['M'] * 8850.732 / (PI * G ** 3) + 4 * (x['Fax'] * 1000 / uF) / (PI * G ** 2)
    Pd = P if x['load'] == 'p' else P + Pe
    p = Pd if x['ext'] else P
    Wgs = PI * b * G * y
    Hp = 2 * PI * b * G * m * p
    H = PI / 4 * G ** 2 * p
    Wo = PI / 4 * G ** 2 * Pd + 2 * PI * b * G * m * Pd   # operating bolt load at Pd
    Amo, Amg = Wo / Sbo, Wgs / Sbg
    Am = max(Amo, Amg)
    Ab = n * x['ab'] / uL ** 2
    W = 0.5 * Sbg * (Am + Ab)
    HD = PI / 4 * B ** 2 * Pd
    HT = PI / 4 * G ** 2 * Pd - HD
    if wn:
        R = (C - B) / 2 - g1
        hD, hG = R + 0.5 * g1, 0.5 * (C - G)
        hT = 0.5 * (R + g1 + hG)
    else:
        hD, hG = (C - B) / 2, (C - G) / 2
        hT = (hD + hG) / 2
    Mo = HD * hD + Hp * hG + HT * hT
    Mg = W * hG
    out.update(lblb0gas=fmt(b0 * uL, ' ##.####'), lblbgas=fmt(b * uL, ' ##.####'), Lblggas=fmt(G * uL, ' ####.##'),
               lblwm1=fmt(Wo * uF, SCI), lblwm2=fmt(Wgs * uF, SCI), lblam1=fmt(Amo * uL ** 2, ' #####.##'),
               lblam=fmt(Am * uL ** 2, ' #####.##'), lblab=fmt(Ab * uL ** 2, ' #####.##'),
               lblmop=fmt(Mo * uF * uL, SCI), lblmatm=fmt(Mg * uF * uL, SCI))
    if wn:
        out['lblaxstr'] = fmt(P * B / (4 * g0) / uS, STR)
    h0 = math.sqrt(B * g0)
    K = A / B
    T, U, Y, Z = shape(K)
    F, V, fr = hub('integral' if wn else 'loose', g1 / g0, h / h0)
    f = (fr if fr >= 1 else 1) if wn else 1
    e = F / h0
    d = U / V * h0 * g0 ** 2
    beta = 4 / 3 * t * e + 1
    lam = (t * e + 1) / T + t ** 3 / d
    kr = 0.3 if wn else 0.2
    J = 52.14 * V * Mo / (lam * E * g0 ** 2 * kr * h0)
    # bolt pitch correction (EN 13445-3 11.5.4.2), never below 1
    cF = max(1.0, math.sqrt((PI * C / n) / (2 * db + 6 * t / (m + 0.5))))
    out.update(lblffi=fmt(F, ' ##.#####'), lblvvi=fmt(V, ' ##.#####'), lblfff=fmt(f, ' ##.#####'),
               lbllam=fmt(lam, ' 0.####e+##'), lblpcf=fmt(cF, ' #.###'), lblh0=fmt(h0 * uL, ' ###.###'),
               Label98=fmt(J, ' ##.###' if wn else ' #0.###'))
    rows = {}
    for tag, M, Sf in (('atm', Mg, Sfg), ('op', Mo, Sfo)):
        Mp = M * cF / B
        SH = f * Mp / (lam * g1 ** 2)
        SR = beta * Mp / (lam * t ** 2)
        ST = Y * Mp / t ** 2 - Z * SR
        rows[tag] = [(SH, 1.5 * Sf), (SR, Sf), (ST, Sf), ((SH + SR) / 2, Sf), ((SH + ST) / 2, Sf)]
    rows['atm'].append((Wgs / Ab, Sbg))
    rows['op'].append((Wo / Ab, Sbo))
    names = ['hub', 'radial', 'tangential', 'hub+radial', 'hub+tangential', 'bolts']
    worst = []
    for tag in ('atm', 'op'):
        for name, (S, a) in zip(names, rows[tag]):
            s_cap, a_cap = fmt(S / uS, STR), fmt(a / uS, STR)
            pct = fmt(val(s_cap) / val(a_cap) * 100, '###.#')
            out['%s %s' % (tag, name)] = '%s /%s / %s' % (s_cap, a_cap, pct)
            if S > a:  # decided on the unrounded stress and allowable
                worst.append('%s %s' % (tag, name))
    out['failing'] = ', '.join(worst) or 'none'
    return out


CASES = [
    ('EnWeldNeckGolden', golden()),
    ('EnWeldNeckThick', golden(t=52)),
    ('EnSlipOn', golden(type='so', g0=12, g1=18, h=40, B=325.0, t=48)),
]

if __name__ == '__main__':
    for name, x in CASES:
        print(name)
        for k, v in calc(x).items():
            print('  %-20s "%s"' % (k, v))
