# Hand calculation of bolted flanges to ASME VIII Div 2 section 4.16, worked
# from the clause: 4.16.6 gasket and bolt loads (Table 4.16.6, 4.16.7 / 4.16.8),
# 4.16.7 flange moments with the external loads (eq. 4.16.12 to 4.16.16), the
# flange stress factors of Tables 4.16.4 and 4.16.5 (curve fits F, V, f and
# FL, VL), 4.16.8 flange stresses (eq. 4.16.19 to 4.16.30) and 4.16.9 the
# rigidity index (Table 4.16.10). Inches, lbf, psi; pi = 3.141592654.
# Prints every intermediate and the captions as the results windows show them.
import sys
import os
from math import sqrt, log, exp

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'hand'))
from vbformat import fmt  # noqa: E402
from appendix2 import hub as closed_form_hub  # noqa: E402
# T, U, Y, Z of K are the same equations in 4.16 (Table 4.16.3) as in Div 1.
from appendix2 import shape  # noqa: E402

PI = 3.141592654


def val(text):
    """Leading number of a caption (blank skipped), 0 when none."""
    t = text.strip()
    out = ''
    for ch in t:
        if ch.isdigit() or ch in '.-+' or (ch in 'eE' and out):
            out += ch
        else:
            break
    try:
        return float(out)
    except ValueError:
        for n in range(len(out), 0, -1):
            try:
                return float(out[:n])
            except ValueError:
                pass
        return 0.0


def integral_fits(Xg, Xh):
    """Table 4.16.4: F, V, f of an integral flange."""
    Lg, Lh = log(Xg), log(Xh)
    F = (0.897697 - 0.297012 * Lg + 9.5257e-3 * Lh + 0.123586 * Lg ** 2 + 0.035858 * Lh ** 2
         - 0.194422 * Lg * Lh - 0.0181259 * Lg ** 3 + 0.012936 * Lh ** 3 + 0.0273791 * Lg ** 2 * Lh
         - 0.0377693 * Lg * Lh ** 2)
    if Xh <= 0.5:
        V = (0.500244 + 0.227914 / Xg - 1.87071 * Xh - 0.34441 / Xg ** 2 + 2.49189 * Xh ** 2
             + 0.873446 * Xh / Xg + 0.189953 / Xg ** 3 - 1.06082 * Xh ** 3 - 1.4997 * Xh ** 2 / Xg
             + 0.719413 * Xh / Xg ** 2)
    else:
        V = (0.0144868 - 0.135977 / Xg - 0.0461919 / Xh + 0.560718 / Xg ** 2 + 0.0529829 / Xh ** 2
             + 0.244313 / (Xg * Xh) + 0.113929 / Xg ** 3 - 0.00928265 / Xh ** 3 - 0.0266293 / (Xg * Xh ** 2)
             - 0.217008 / (Xg ** 2 * Xh))
    f = ((0.0927779 - 0.0336633 * Xg + 0.964176 * Xg ** 2 + 0.0566286 * Xh + 0.347074 * Xh ** 2
          - 4.18699 * Xh ** 3)
         / (1 - 5.96093e-3 * Xg + 1.62904 * Xh + 3.49329 * Xh ** 2 + 1.39052 * Xh ** 3))
    return F, V, max(1.0, f), f


def loose_fits(Xg, Xh):
    """Table 4.16.5: FL, VL of a loose flange (f = 1)."""
    Lg, Lh = log(Xg), log(Xh)
    F = ((0.941074 + 0.176139 * Lg - 0.188556 * Lh + 0.069847 * Lg ** 2 + 0.523798 * Lh ** 2
          - 0.513894 * Lg * Lh)
         / (1 + 0.379392 * Lg + 0.18452 * Lh - 0.00605208 * Lg ** 2 - 0.00358934 * Lh ** 2
            + 0.110179 * Lg * Lh))
    if Xh <= 0.25:
        V = exp(6.57683 - 0.115516 * Xg + 1.39499 * sqrt(Xg) * Lg + 0.30734 * Lg ** 2 - 8.30849 * sqrt(Xg)
                + 2.62307 * Lg + 0.239498 * Xh * Lh - 2.96125 * Lh + 7.035052e-4 / Xh)
    elif Xh <= 0.5:
        V = (1.56323 - 1.80696 * Lg - 1.33458 / Xh + 0.276415 * Lg ** 2 + 0.417135 / Xh ** 2
             + 1.39511 * Lg / Xh + 0.0137129 * Lg ** 3 + 0.0943597 / Xh ** 3 - 0.402096 * Lg / Xh ** 2
             - 0.101619 * Lg ** 2 / Xh)
    elif Xh <= 1.0:
        V = (-0.0213643 - 0.0763597 / Xg + 0.10299 / Xh + 0.725776 / Xg ** 2 - 0.160603 / Xh ** 2
             - 0.0918061 / (Xg * Xh) + 0.472277 / Xg ** 3 + 0.087353 / Xh ** 3 + 0.527487 / (Xg * Xh ** 2)
             - 0.980209 / (Xg ** 2 * Xh))
    else:
        V = (7.96687e-3 - 0.220518 / Xg + 0.0602652 / Xh + 0.619818 / Xg ** 2 - 0.223212 / Xh ** 2
             + 0.42192 / (Xg * Xh) + 0.0950195 / Xg ** 3 + 0.209813 / Xh ** 3 - 0.158821 / (Xg * Xh ** 2)
             - 0.242056 / (Xg ** 2 * Xh))
    return F, V, 1.0


def torsion(a, b, k):
    return a * b ** 3 * (1 / 3 - k * (b / a) * (1 - (1 / (12 if k == 0.21 else 192)) * (b / a) ** 4))


def calc(x):
    """x: dict of inputs in in., psi, lbf, lbf.ft; kind 'wn', 'so', 'lap', 'flat'."""
    kind = x['kind']
    wn, so = kind == 'wn', kind == 'so'
    ring = kind in ('lap', 'flat')
    # 4.16.6: every flange on its corroded dimensions; a flat plate has no hub.
    c = x['c']
    B = x['B'] + 2 * c
    g0, g1 = (x['g0'], x['g1']) if kind == 'flat' else (x['g0'] - c, x['g1'] - c)
    A, C, t, h = x['A'], x['C'], x['t'], x['h']
    FD = x['Go'] if kind == 'flat' else x['FD']
    Gco = FD if x['Go'] >= FD else x['Go']
    b0 = (Gco - x['Gi']) / 4
    b = b0 if b0 <= 0.25 else 0.5 * sqrt(b0)
    G = Gco - 2 * b
    FA = max(0.0, x['F'])
    ME = 12 * abs(x['M'])
    P = x['P']
    Wo = 2 * PI * b * G * x['m'] * P + PI / 4 * G * G * P
    Wgs = PI * b * G * x['y']
    Amo = (Wo + FA + 4 * ME / G) / x['Sbo']
    Amg = Wgs / x['Sbg']
    Am = max(Amo, Amg)
    Ab = x['n'] * x['ab']
    Wg = 0.5 * x['Sbg'] * (Am + Ab)
    H = PI / 4 * G * G * P
    HD = PI / 4 * B * B * P
    HT = H - HD
    HG = Wo - H
    hG = 0.5 * (C - G)
    if wn and not x.get('flatface'):
        hD = ((C - B) - g1) / 2
        hT = 0.5 * ((C - B) / 2 + hG)
    else:
        hD = (C - B) / 2
        hT = (hD + hG) / 2
    K = A / B
    T, U, Y, Z = shape(K)
    r = dict(B=B, g0=g0, g1=g1, b0=b0, b=b, G=G, Wo=Wo, Wgs=Wgs, Amo=Amo, Amg=Amg, Am=Am, Ab=Ab, Wg=Wg, H=H,
             HD=HD, HT=HT, HG=HG, hD=hD, hG=hG, hT=hT, K=K, T=T, U=U, Y=Y, Z=Z, FA=FA, ME=ME)
    ar = (A - B) / 2
    if not ring:
        h0 = sqrt(B * g0)
        Xg, Xh = g1 / g0, h / h0
        if wn:
            F, V, f, fraw = integral_fits(Xg, Xh)
            r['fraw'] = fraw
        else:
            F, V, f = loose_fits(Xg, Xh)
        e = F / h0
        d = U / V * h0 * g0 * g0
        L = (t * e + 1) / T + t ** 3 / d
        I = 0.0874 * L * g0 * g0 * h0 * B / V
        gm = (g0 + g1) / 2
        if t >= gm:
            a1, b1, a2, b2 = ar, t, h, gm
        else:
            a1, b1, a2, b2 = h + t, gm, ar - gm, t
        Ip = a1 * b1 ** 3 * (1 / 3 - 0.21 * (b1 / a1) * (1 - (1 / 12) * (b1 / a1) ** 4)) \
            + a2 * b2 ** 3 * (1 / 3 - 0.105 * (b2 / a2) * (1 - (1 / 192) * (b2 / a2) ** 4))
        r.update(h0=h0, Xg=Xg, Xh=Xh, F=F, V=V, f=f, e=e, d=d, L=L)
    else:
        I = B * t ** 3 * log(K) / 6
        Ip = ar * t ** 3 * (1 / 3 - 0.21 * (t / ar) * (1 - (1 / 12) * (t / ar) ** 4))
    Moe = 4 * ME * (I / (0.3846 * Ip + I)) * (hD / (C - 2 * hD)) + FA * hD
    Mo = abs(HD * hD + HG * hG + HT * hT + Moe)
    Mg = Wg * (C - G) / 2
    r.update(I=I, Ip=Ip, Moe=Moe, Mo=Mo, Mg=Mg, MD=HD * hD, MG=HG * hG, MT=HT * hT)
    Bsc = x.get('Bsc', 1.0)
    if not ring:
        KR = 0.3 if wn else 0.2
        J = 52.14 * r['V'] * Mo / (r['L'] * x['E'] * g0 ** 2 * KR * r['h0'])
        Jg = 52.14 * r['V'] * Mg / (r['L'] * x['Ec'] * g0 ** 2 * KR * r['h0'])
        e, L, f = r['e'], r['L'], r['f']
        SHg = f * Mg * Bsc / (L * g1 ** 2 * B)
        SRg = (1.33 * t * e + 1) * Mg * Bsc / (L * t * t * B)
        STg = Y * Mg * Bsc / (t * t * B) - Z * SRg
        SHo = f * Mo * Bsc / (L * g1 ** 2 * B)
        SRo = (1.33 * t * e + 1) * Mo * Bsc / (L * t * t * B)
        STo = Y * Mo * Bsc / (t * t * B) - Z * SRo
    else:
        KR = 0.2
        J = 109.4 * Mo / (x['E'] * t ** 3 * KR * log(K))
        Jg = 109.4 * Mg / (x['Ec'] * t ** 3 * KR * log(K))
        SHg = SRg = SHo = SRo = 0.0
        STg = Y * Mg * Bsc / (t * t * B)
        STo = Y * Mo * Bsc / (t * t * B)
    r.update(KR=KR, J=J, Jg=Jg, SHg=SHg, SRg=SRg, STg=STg, SHo=SHo, SRo=SRo, STo=STo,
             SHRg=0.5 * (SHg + SRg), SHTg=0.5 * (SHg + STg), SHRo=0.5 * (SHo + SRo), SHTo=0.5 * (SHo + STo),
             Sbg=Wgs / Ab, Sbo=(Wo + FA + 4 * ME / G) / Ab, Sax=P * B / (4 * g0) if wn else 0.0)
    return r


def captions(x, r):
    si = x.get('si', False)
    uL, uF, uS = (25.4, 4.448, 145.038) if si else (1, 1, 1)
    cap = {
        'Lblggas': fmt(r['G'] * uL, ' ####.##'),
        'lblwm1': fmt(r['Wo'] * uF, ' 0.##### e+##'),
        'lblam': fmt(r['Am'] * uL * uL, ' #####.##'),
        'lblab': fmt(r['Ab'] * uL * uL, ' #####.##'),
        'lblpe': fmt(r['Moe'] * uF * uL, ' 0.#### e+##'),
        'lblmop': fmt(r['Mo'] * uF * uL, ' 0.#### e+##'),
        'lblmatm': fmt(r['Mg'] * uF * uL, ' 0.#### e+##'),
        'Label98': fmt(r['J'], ' #0.###'),
        'rigds': fmt(r['Jg'], ' #0.###'),
        'lblys': fmt(r['Y'], ' ##.#####'),
    }
    cap.update(lblhhd=fmt(r['hD'] * uL, ' ####.##'), lblhhg=fmt(r['hG'] * uL, ' ####.##'),
               lblhht=fmt(r['hT'] * uL, ' ####.##'), lblhd=fmt(r['HD'] * uF, ' 0.##### e+##'))
    if 'Xh' in r:
        cap.update(lblh0=fmt(r['h0'] * uL, ' ###.###'), lblg1g0=fmt(r['Xg'], ' ###.###'))
        cap.update(lblhh0=fmt(r['Xh'], ' ###.###'), lblffi=fmt(r['F'], ' ##.#####'),
                   lblvvi=fmt(r['V'], ' ##.#####'), lblfff=fmt(r['f'], ' ##.#####'))
    rows = [('lblshatm', 'SHg', 1.5 * x['Sfg'], 'Label64'), ('lblsratm', 'SRg', x['Sfg'], 'Label65'),
            ('lblstatm', 'STg', x['Sfg'], 'Label66'), ('lblshsratm', 'SHRg', x['Sfg'], 'Label67'),
            ('lblshstatm', 'SHTg', x['Sfg'], 'Label68'), ('Lblsbatm', 'Sbg', x['Sbg'], 'Label53'),
            ('lblshop', 'SHo', 1.5 * x['Sfo'], 'Label69'), ('lblsrop', 'SRo', x['Sfo'], 'Label70'),
            ('lblstrp', 'STo', x['Sfo'], 'Label71'), ('lblshsrop', 'SHRo', x['Sfo'], 'Label72'),
            ('lblshstop', 'SHTo', x['Sfo'], 'Label73'), ('Lblsbop', 'Sbo', x['Sbo'], 'Label58')]
    for lbl, key, allow, pct in rows:
        s = fmt(r[key] / uS, ' #.###')
        if not lbl.startswith('Lblsb') and val(s) < 0.001:
            s = '0.0'
        a = fmt(allow / uS, ' ######.###')
        cap[lbl] = s
        cap[pct] = fmt(100 * val(s) / val(a), '###.#')
        cap['allow:' + lbl] = a
    if x['kind'] == 'wn':
        s = fmt(r['Sax'] / uS, ' #0.###')
        a = fmt(x['Sfo'] / 2 / uS, ' ######.###')
        cap['lblaxstr'] = s
        cap['axall'] = a
        cap['Label51'] = fmt(100 * val(s) / val(a), '###.#')
    return cap


GOLDEN = dict(kind='wn', A=20.5, B=11.75, C=17.75, g0=0.5, g1=1.5, h=3.12, t=2.0, c=0.0625, FD=14.75,
              Go=14.25, Gi=12.75, m=3.0, y=10000.0, n=16, ab=0.728, db=1.125, Sbg=25000.0, Sbo=25000.0,
              Sfg=23300.0, Sfo=21600.0, P=600.0, M=20000.0, F=10000.0, E=27.3e6, Ec=29.4e6)


def variant(**kw):
    x = dict(GOLDEN)
    x.update(kw)
    return x


# A straight-hub geometry whose h0 = sqrt(16 x 1) = 4 in. is exact, so h
# sets Xh exactly (no corrosion).
XH = dict(B=16.0, c=0.0, g0=1.0, g1=2.0, A=26.0, C=22.5, t=2.5, FD=18.0, Go=18.0, Gi=16.5)
# Bolt spacing correction on 8 bolts: pi 17.75/8 = 6.9704 in. against
# 2 (1.125) + 2 = 4.25 in.: Bsc = sqrt(6.9704/4.25) = 1.28066 (shown 1.281),
# unrounded in the stresses.
BSC8 = (PI * 17.75 / 8 / 4.25) ** 0.5


def metric(**kw):
    """Cells typed in SI (mm, MPa, bar, kN.m, kN, GPa), in the program's units."""
    L, S = 25.4, 145.038
    x = dict(kw)
    for k in ('A', 'B', 'C', 'g0', 'g1', 'h', 't', 'c', 'FD', 'Go', 'Gi', 'db'):
        x[k] = kw[k] / L
    x['ab'] = kw['ab'] / L ** 2
    for k in ('y', 'Sbg', 'Sbo', 'Sfg', 'Sfo'):
        x[k] = kw[k] * S
    x['P'] = kw['P'] * 14.5038
    x['M'] = kw['M'] * 8850.732 / 12   # lbf.ft, as calc() takes it
    x['F'] = kw['F'] * 1000 / 4.448
    x['E'], x['Ec'] = kw['E'] * S * 1e3, kw['Ec'] * S * 1e3
    x['si'] = True
    return x


# Metric slip-on with a corrosion allowance of 1.5 mm: B 307.9 + 3 = 310.9,
# g0 8 - 1.5 = 6.5, g1 12 - 1.5 = 10.5 mm (4.16.6 on corroded dimensions).
SLIPON_CA = metric(kind='so', A=515, B=307.9, C=450, g0=8, g1=12, h=12, t=52, c=1.5, FD=410, Go=385, Gi=325,
                   m=2.75, y=25.5, n=16, db=30, ab=519, Sfg=166, Sfo=133, Sbg=147, Sbo=138, P=40, M=20, F=50,
                   E=191, Ec=200)

CASES = {
    'golden': GOLDEN,
    'flat': variant(kind='flat'),
    'lap': variant(kind='lap'),
    'slipon_xh02': variant(kind='so', **dict(XH, g1=3.0, h=0.8)),
    'wn_xg1_xh195': variant(**dict(XH, g1=1.0, h=7.8)),
    'bsc8': variant(n=8, Bsc=BSC8),
    'slipon_ca_si': SLIPON_CA,
    'slipon_ca0_si': dict(SLIPON_CA, c=0.0),
    'lap_ca_si': dict(SLIPON_CA, kind='lap'),
}

if __name__ == '__main__':
    for name, x in CASES.items():
        r = calc(x)
        print('==', name)
        for k in sorted(r):
            print('  %-6s %.9g' % (k, r[k]))
        for k, v in captions(x, r).items():
            print('  cap %-14s %r' % (k, v))
    # Loose V below Xh 0.25 against the closed form of the same factor
    # (Div 1 Table 2-7.1, which the Div 2 fits approximate).
    for Xg, Xh in [(3.0, 0.2)]:
        F, V, f = loose_fits(Xg, Xh)
        FL, VL, _ = closed_form_hub('loose', Xg, Xh)
        print('loose Xg %g Xh %g: V fit %.6g closed %.6g ratio %.5f' % (Xg, Xh, V, VL, V / VL))
    for Xg, Xh in [(1.0, 1.95)]:
        F, V, f, fraw = integral_fits(Xg, Xh)
        print('integral Xg %g Xh %g: f fit %.6g -> f %.6g' % (Xg, Xh, fraw, f))
