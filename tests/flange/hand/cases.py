# Worked cases: inputs, every intermediate (printed), expected captions
# (emitted as C++ rows for tests/flange/flange_hand_expected.h).
import math
from vbformat import fmt as vbfmt
from appendix2 import PI, shape, hub

SCI = ' 0.##### e+##'
STR = ' ######.###'


class Shown(str):
    """A caption's text, holding the unrounded value it shows in `raw`."""


def fmt(v, pat):
    s = Shown(vbfmt(v, pat))
    s.raw = v
    s.pat = pat
    return s


def more_decimals(pat, n):
    """The pattern with n more decimals in the style of its last one."""
    if n <= 0:
        return pat
    mark = pat.find('e') if 'e' in pat else len(pat)
    body, tail = pat[:mark], pat[mark:]
    last = max(i for i, ch in enumerate(body) if ch in '#0.')
    if '.' in body:
        style = body[last] if body[last] in '#0' else '0'
        return body[:last + 1] + style * n + body[last + 1:] + tail
    return body[:last + 1] + '.' + '0' * n + body[last + 1:] + tail


def units(si):
    return (25.4, 145.038, 4.448, 14.5038) if si else (1, 1, 1, 1)


def pct(cap, s, a, p):
    v = float(cap[s].strip().replace(' ', '') or 0) if False else None


def val(text):
    # leading number of a caption
    import re
    t = text.replace(' ', '')
    m = re.match(r'[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?', t)
    return float(m.group(0)) if m else 0.0


def check(cap, s, a, p, red):
    # The check is decided on the unrounded stress against the unrounded
    # allowable. Where the shown pair would read otherwise, both take as many
    # more decimals as make it read so; the percentage shows the captions'
    # quotient, with the decimals that put a failure over 100.
    st, al = cap[('o1', s)], cap[('o1', a)]
    fails = st.raw > al.raw
    for n in range(9):
        st_n, al_n = fmt(st.raw, more_decimals(st.pat, n)), fmt(al.raw, more_decimals(al.pat, n))
        if (val(st_n) > val(al_n)) == fails:
            if n:
                cap[('o1', s)], cap[('o1', a)] = st, al = st_n, al_n
            break
    q = val(st) / val(al)
    for n in range(9):
        shown = fmt(100 * q, more_decimals('###.#', n))
        if (val(shown) > 100) == fails:
            break
    cap[('o1', p)] = shown if (val(shown) > 100) == fails else fmt(100 * q, '###.#')
    if fails:
        red.update({s, a, p})
        return False
    return True


def narrow(x, si, iv):
    """x: inputs in inches/psi/lbf; type 'wn', 'so' or 'flat'."""
    kL, kS, kF, kP = units(si)
    cap = {}
    red = set()
    typ = x['type']
    # Appendix 2-1(b): every flange is calculated corroded. The bore grows by
    # 2c; a hub (integral or loose) loses c on its thicknesses.
    B = x['Bu'] + 2 * x['c']
    g0 = x['g0'] - (x['c'] if typ != 'flat' else 0)
    g1 = x['g1'] - (x['c'] if typ != 'flat' else 0)
    if typ != 'flat':
        taper = (g1 - g0) / x['h']
        ang = math.atan(taper) * 57.296 if (typ == 'wn' or taper > 0) else 0
    if typ == 'flat':
        Gc = x['Go']
    else:
        Gc = x['FD'] if x['Go'] >= x['FD'] else x['Go']
    Gi = x['Gi']
    b0 = (Gc - Gi) / 4
    b = b0 if b0 <= 0.25 else 0.5 * math.sqrt(b0)
    G = (Gc + Gi) / 2 if b0 <= 0.25 else Gc - 2 * b
    # The moment bends one side of the joint open whichever way it turns: its size.
    Mext = abs(x['Mext_lbft']) * 12
    Pe = 16 * Mext / (PI * G**3) + 4 * x['Fext'] / (PI * G**2)
    P = x['P']
    warn3 = Pe > P / 2 and x['load'] != 'p'
    # A compression that outweighs the moment relieves the pressure's end
    # load, but the design pressure stays at least P.
    Pd = P if x['load'] == 'p' else P + max(0.0, Pe)
    Wm2 = PI * b * G * x['y']
    s = Pd if x.get('ext') else P
    Hp = 2 * b * PI * G * x['m'] * s
    H = PI / 4 * G**2 * s
    Wm1 = PI / 4 * G**2 * Pd + 2 * b * PI * G * x['m'] * Pd
    Am1 = Wm1 / x['Sb']
    Am2 = Wm2 / x['Sa']
    Am = max(Am1, Am2)
    Ab = x['n'] * x['ar']
    W = 0.5 * x['Sa'] * (Am + Ab)
    HD = PI / 4 * B**2 * Pd
    HG = (Wm1 - H) if typ == 'flat' else Hp
    HT = PI / 4 * G**2 * Pd - HD
    hG = (x['C'] - G) / 2
    if typ == 'wn':
        R = (x['C'] - B) / 2 - g1
        hD = R + g1 / 2
        hT = (R + g1 + hG) / 2
    else:
        hD = (x['C'] - B) / 2
        hT = (hD + hG) / 2
    MD, MG, MT = HD * hD, HG * hG, HT * hT
    Mo = MD + MG + MT
    Matm = W * hG
    iv.update(dict(B=B, g0=g0, g1=g1, b0=b0, b=b, G=G, Pe=Pe, Pd=Pd, Wm1=Wm1, Wm2=Wm2, Hp=Hp, H=H, Am1=Am1,
                   Am2=Am2, Am=Am, Ab=Ab, W=W, HD=HD, HG=HG, HT=HT, hD=hD, hG=hG, hT=hT, MD=MD, MG=MG, MT=MT,
                   Mo=Mo, Matm=Matm))
    o1 = lambda k, v: cap.__setitem__(('o1', k), v)
    o2 = lambda k, v: cap.__setitem__(('o2', k), v)
    o1('lblb0gas', fmt(b0 * kL, ' ##.####'))
    o1('lblbgas', fmt(b * kL, ' ##.####'))
    o1('Lblggas', fmt(G * kL, ' ####.##'))
    if typ != 'flat':
        o2('lblhan', fmt(ang, ' #0.##'))
        iv['angle'] = ang
    o1('lblpe', fmt(Pe / kP, ' ####0.0#'))
    o1('lblp', fmt(Pd / kP, ' ####0.0#'))
    o1('Lblpp', fmt(P / kP, ' ####0.0#'))
    if typ == 'wn':
        SL = P * B / (4 * g0)
        iv['SL'] = SL
        o1('lblaxstr', fmt(SL / kS, ' #0.###'))
    for k, v in (('lblhp', Hp), ('lblh', H), ('lblwm1', Wm1), ('lblwm2', Wm2), ('lblw', W)):
        o1(k, fmt(v * kF, SCI))
    for k, v in (('lblam1', Am1), ('lblam2', Am2), ('lblam', Am), ('lblab', Ab)):
        o1(k, fmt(v * kL * kL, ' #####.##'))
    o1('boltstatus', 'Bolt area adequate, Ab>=Am' if Ab >= Am else 'Bolt area NOT adequate, Ab<Am')
    failed = Ab < Am
    for k, v in (('lblhhd', hD), ('lblhhg', hG), ('lblhht', hT)):
        o2(k, fmt(v * kL, ' ####.##'))
    for k, v in (('lblhd', HD), ('lblhg', HG), ('lblht', HT)):
        o2(k, fmt(v * kF, SCI))
    for k, v in (('lblhdhd', MD), ('lblhghg', MG), ('lblhtht', MT)):
        o2(k, fmt(v * kF * kL, SCI))
    o1('lblmatm', fmt(Matm * kF * kL, SCI))
    o1('lblmop', fmt(Mo * kF * kL, SCI))
    Sfa, Sfo = x['Sfa'], x['Sfo']
    if x['load'] == 'c':
        aa = ao = 0.8 * (1.25 * Sfa + 0.25 * Sfo)
    else:
        aa, ao = Sfa, Sfo
    warn = warn3
    if typ == 'flat':
        K = x['A'] / B
        q = K * K * math.log10(K) / (K * K - 1)
        Y = (0.66845 + 5.71690 * q) / (K - 1)
        t = x['t']
        STa = Y * Matm / (t * t * B)
        STo = Y * Mo / (t * t * B)
        # 2-14, loose flange without hub: J = 109.4 M/(E t^3 KL ln K), KL 0.2,
        # operating with Mo and E hot, gasket seating with Matm and E cold.
        J = 109.4 * Mo / (x['E'] * t**3 * math.log(K) * 0.2)
        Jatm = 109.4 * Matm / (x['Ec'] * t**3 * math.log(K) * 0.2)
        iv.update(dict(K=K, q=q, Y=Y, STa=STa, STo=STo, J=J, Jatm=Jatm))
        o2('lblk', fmt(K, ' ##.###'))
        o2('lblhh0', fmt(Y, ' ##.###'))
        p2 = ' ######.##'
        o1('Label18', fmt(STa / kS, p2)); o1('Label19', fmt(aa / kS, p2))
        o1('Label21', fmt(STo / kS, p2)); o1('Label22', fmt(ao / kS, p2))
        o1('Label25', fmt(Wm2 / Ab / kS, p2)); o1('Label26', fmt(x['Sa'] / kS, p2))
        o1('Label33', fmt(Wm1 / Ab / kS, p2)); o1('Label34', fmt(x['Sb'] / kS, p2))
        for s_, a_, p_ in (('Label18', 'Label19', 'Label20'), ('Label21', 'Label22', 'Label23'),
                           ('Label25', 'Label26', 'Label32'), ('Label33', 'Label34', 'Label35')):
            if not check(cap, s_, a_, p_, red):
                failed = True
        o1('Label98', fmt(J, ' ##.###'))
        o1('rigds', fmt(Jatm, ' ##.###'))
        warn = warn or J > 1 or Jatm > 1
    else:
        h0 = math.sqrt(B * g0)
        hh0 = x['h'] / h0
        K = x['A'] / B
        g1g0 = g1 / g0
        T, U, Y, Z = shape(K)
        F, V, fraw = hub('integral' if typ == 'wn' else 'loose', g1g0, hh0)
        f = max(fraw, 1) if typ == 'wn' else 1
        t = x['t']
        e = F / h0
        d = U / V * h0 * g0**2
        alpha = t * e + 1
        # VIII-1 2-7: SR = (1.33 t e + 1) M/(lambda t^2 B); PD 5500 3.8.3 writes 4/3.
        beta = (4 / 3 if x.get('code') == 'pd5500' else 1.33) * t * e + 1
        gamma = alpha / T
        delta = t**3 / d
        lam = gamma + delta
        KR = 0.3 if typ == 'wn' else 0.2
        J = 52.14 * V * Mo / (lam * x['E'] * g0**2 * KR * h0)
        Jatm = 52.14 * V * Matm / (lam * x['Ec'] * g0**2 * KR * h0)
        mult = 1.0
        Cf = None
        if x.get('bsc'):
            # Bolt spacing (2-5(a)): recommended maximum 2a + 6t/(m + 0.5); the
            # moments are factored by sqrt(spacing/(2a + t)) when the spacing
            # exceeds 2a + t, unrounded (Lblbsc shows it to three decimals). A
            # spacing too wide is its own finding, not a stress.
            pitch = PI * x['C'] / x['n']
            bsmax = 2 * x['db'] + 6 * t / (x['m'] + 0.5)
            limit = t + 2 * x['db']
            bsc = math.sqrt(pitch / limit) if pitch > limit else 1.0
            mult = bsc
            o2('lblbsrec', fmt(bsmax * kL, ' #0.###'))
            o2('lblbsact', fmt(pitch * kL, ' #0.###'))
            o2('Lblbsc', fmt(bsc, ' #0.###'))
            # Judged unrounded: below the maximum is adequate, equal is not.
            spaced = pitch < bsmax
            o1('Lblspacingsatus', 'Bolt spacing adequate.' if spaced else 'Bolt spacing NOT adequate.')
            if not spaced:
                red.add('Lblspacingsatus')
            iv.update(dict(pitch=pitch, bsmax=bsmax, limit=limit, bsc=bsc))
        if x.get('code') == 'pd5500':
            Cf = max(1.0, math.sqrt((PI * x['C'] / x['n']) / (2 * x['db'] + 6 * t / (x['m'] + 0.5))))
            mult = Cf
        res = {}
        for tag, M in (('atm', Matm), ('op', Mo)):
            Mp = M * mult / B
            SH = f * Mp / (lam * g1**2)
            SR = beta * Mp / (lam * t**2)
            ST = Y * Mp / t**2 - Z * SR
            res[tag] = (SH, SR, ST)
        kl = 1.0
        if x.get('code') == 'pd5500':
            Bmm = B * 25.4
            kl = 1 if Bmm <= 1000 else ((2/3) * (1 + Bmm/2000) if Bmm < 2000 else 4/3)
        Sfa_, Sfo_ = Sfa / kl, Sfo / kl
        if x['load'] == 'c':
            aa = ao = 0.8 * (1.25 * Sfa_ + 0.25 * Sfo_)
        else:
            aa, ao = Sfa_, Sfo_
        iv.update(dict(h0=h0, hh0=hh0, K=K, g1g0=g1g0, T=T, U=U, Y=Y, Z=Z, F=F, V=V, fraw=fraw, f=f, e=e, d=d,
                       alpha=alpha, beta=beta, gamma=gamma, delta=delta, lam=lam, J=J, Jatm=Jatm, mult=mult,
                       SHatm=res['atm'][0], SRatm=res['atm'][1], STatm=res['atm'][2],
                       SHop=res['op'][0], SRop=res['op'][1], STop=res['op'][2], kLarge=kl))
        for k, v in (('lblk', K), ('lblg1g0', g1g0), ('lblhh0', hh0), ('lblh0', h0 * kL)):
            o2(k, fmt(v, ' ###.###'))
        for k, v in (('lblts', T), ('lblus', U), ('lblys', Y), ('lblzs', Z), ('lblffi', F), ('lblvvi', V), ('lblfff', f)):
            o2(k, fmt(v, ' ##.#####'))
        o2('lbleee', fmt(e / kL, ' 0.####e+##'))
        o2('lblddd', fmt(d * kL**3, ' 0.####e+##'))
        o2('lblbet', fmt(beta, ' 0.####e+##'))
        o2('lbllam', fmt(lam, ' 0.####e+##'))
        o1('Label98', fmt(J, ' #0.###'))
        o1('rigds', fmt(Jatm, ' #0.###'))
        if Cf is not None:
            o2('lblpcf', fmt(Cf, ' #.###'))
        warn = warn or J > 1 or Jatm > 1 or K < 1.02 or K > 5 or g1g0 < 1 or g1g0 > 5 or hh0 < 0 or hh0 > 1.3
        for i, tag in enumerate(('atm', 'op')):
            SH, SR, ST = res[tag]
            names = (('lblshatm', 'lblsratm', 'lblstatm', 'lblshsratm', 'lblshstatm', 'Lblsbatm') if tag == 'atm'
                     else ('lblshop', 'lblsrop', 'lblstrp', 'lblshsrop', 'lblshstop', 'Lblsbop'))
            bolt = (Wm2 if tag == 'atm' else Wm1) / Ab
            for k, v in zip(names, (SH, SR, ST, (SH + SR) / 2, (SH + ST) / 2, bolt)):
                o1(k, fmt(v / kS, STR))
        o1('Lblhallc', fmt(1.5 * Sfa_ / kS, STR)); o1('Lblhallh', fmt(1.5 * Sfo_ / kS, STR))
        o1('Lblsballatm', fmt(x['Sa'] / kS, STR)); o1('Lblsballop', fmt(x['Sb'] / kS, STR))
        o1('axall', fmt(Sfo_ / 2 / kS, STR))
        for k in ('Lblrallc', 'Lbltallc', 'Lblhrallc', 'Lblhtallc'):
            o1(k, fmt(aa / kS, STR))
        for k in ('Lblrallh', 'Lbltallh', 'Lblhrallh', 'Lblhtallh'):
            o1(k, fmt(ao / kS, STR))
        for row in (('lblshatm', 'Lblhallc', 'Label64'), ('lblsratm', 'Lblrallc', 'Label65'),
                    ('lblstatm', 'Lbltallc', 'Label66'), ('lblshsratm', 'Lblhrallc', 'Label67'),
                    ('lblshstatm', 'Lblhtallc', 'Label68'), ('Lblsbatm', 'Lblsballatm', 'Label53'),
                    ('lblshop', 'Lblhallh', 'Label69'), ('lblsrop', 'Lblrallh', 'Label70'),
                    ('lblstrp', 'Lbltallh', 'Label71'), ('lblshsrop', 'Lblhrallh', 'Label72'),
                    ('lblshstop', 'Lblhtallh', 'Label73'), ('Lblsbop', 'Lblsballop', 'Label58')):
            if not check(cap, *row, red):
                failed = True
        if typ == 'wn':
            check(cap, 'lblaxstr', 'axall', 'Label51', red)
    o1('lblottstr', 'Joint  is over-stressed !!' if failed else 'Stresses within limits')
    return cap, red, (not failed), warn


def fullface(x, si, iv):
    kL, kS, kF, kP = units(si)
    cap = {}
    red = set()
    typ = x['type']
    cat = {'wn': 1, 'so': 2, 'flat': 3}[typ]
    # Corroded bore for every category, corroded hub for 1 and 2. Category 1
    # keeps the entered hub thicknesses in R, F' and the SH ratio; the loose
    # categories use the corroded ones throughout (Y-3 symbols).
    c_ = x['c'] if cat != 3 else 0
    B, g0, g1 = x['Bu'] + 2 * x['c'], x['g0'] - c_, x['g1'] - c_
    g0r, g1r = (x['g0'], x['g1']) if cat == 1 else (g0, g1)
    ang = 57.296 * math.atan((g1 - g0) / x['h']) if x['h'] > 0 else 0
    Go, Gi = x['Go'], x['Gi']
    G = (Go + Gi) / 2
    N = (Go - Gi) / 2
    # The moment bends one side of the joint open whichever way it turns: its size.
    Mext = abs(x['Mext_lbft']) * 12
    Pe = 16 * Mext / (PI * G**3) + 4 * x['Fext'] / (PI * G**2)
    P = x['P']
    # A compression that outweighs the moment relieves the pressure's end
    # load, but the design pressure stays at least P.
    Pd = P if x['load'] == 'p' else P + max(0.0, Pe)
    warn = Pe > P / 2 and x['load'] != 'p'
    A, C, n, D, t = x['A'], x['C'], x['n'], x['D'], x['t']
    hC = (Go - C) / 2 if Go > C else (A - C) / 2
    R = (C - B) / 2 - g1r
    AR = n * D / (PI * C)
    rB = (1 / n) * (4 / math.sqrt(1 - AR**2) * math.atan(math.sqrt((1 + AR) / (1 - AR))) - PI - 2 * AR)
    b0 = N / 2
    b = b0 if b0 <= 0.25 else 0.5 * math.sqrt(b0)
    s = Pd if x.get('ext') else P
    Hp = 2 * PI * b * G * x['m'] * s
    H = PI / 4 * G**2 * s
    HD = PI / 4 * B**2 * Pd
    HT = PI / 4 * G**2 * Pd - HD
    HG = Hp
    hG = (C - G) / 2
    if cat == 1:
        hD = R + g1 / 2
        hT = (R + g1 + hG) / 2
    else:
        hD = (C - B) / 2
        hT = (hD + hG) / 2
    MP = HD * hD + HG * hG + HT * hT
    Ab = n * x['ar']
    o1 = lambda k, v: cap.__setitem__(('o1', k), v)
    o2 = lambda k, v: cap.__setitem__(('o2', k), v)
    o3 = lambda k, v: cap.__setitem__(('o3', k), v)
    o1('Lblggas', fmt(G * kL, ' ####.##'))
    o2('lblhan', fmt(ang, ' #0.##'))
    o1('lblpe', fmt(Pe / kP, ' ####0.0#')); o1('lblp', fmt(Pd / kP, ' ####0.0#')); o1('Lblpp', fmt(P / kP, ' ####0.0#'))
    for k, v in (('lbllithc', hC * kL), ('lblr', R * kL), ('lblar', AR), ('lblrb', rB)):
        o3(k, fmt(v, ' ###.####'))
    o1('lblb0gas', fmt(b0 * kL, ' ##.####')); o1('lblbgas', fmt(b * kL, ' ##.####'))
    o1('lblhp', fmt(Hp * kF, SCI)); o1('lblh', fmt(H * kF, SCI))
    o1('lblab', fmt(Ab * kL * kL, ' #####.##'))
    for k, v in (('lblhhd', hD), ('lblhhg', hG), ('lblhht', hT)):
        o2(k, fmt(v * kL, ' ####.##'))
    for k, v in (('lblhd', HD), ('lblhg', HG), ('lblht', HT)):
        o2(k, fmt(v * kF, SCI))
    for k, v in (('lblhdhd', HD * hD), ('lblhghg', HG * hG), ('lblhtht', HT * hT)):
        o2(k, fmt(v * kF * kL, SCI))
    o1('lblmop', fmt(MP * kF * kL, SCI))
    F = V = f = 0
    h0 = Z = 0
    if cat != 3:
        h0 = math.sqrt(B * g0)
        K = A / B
        T, U, Y, Z = shape(K)
        F, V, fraw = hub('integral' if cat == 1 else 'loose', g1 / g0, x['h'] / h0)
        f = max(fraw, 1) if cat == 1 else fraw
        # Y-3: B1 = B + g1 for loose flanges and for integral ones with f < 1,
        # B + g0 for integral flanges with f >= 1.
        B1 = B + g1 if (cat == 2 or fraw < 1) else B + g0
        if x['h'] == 0:
            B1 = B
        Fd = g0r**2 * (h0 + F * t) / V
        iv.update(dict(h0=h0, K=K, T=T, U=U, Y=Y, Z=Z, F=F, V=V, fraw=fraw, f=f))
        o2('lblk', fmt(K, ' ###.###')); o2('lblg1g0', fmt(g1 / g0, ' ###.###'))
        o2('lblhh0', fmt(x['h'] / h0, ' ###.###')); o2('lblh0', fmt(h0 * kL, ' ###.###'))
        for k, v in (('lblts', T), ('lblus', U), ('lblys', Y), ('lblzs', Z), ('lblffi', F), ('lblvvi', V), ('lblfff', f)):
            o2(k, fmt(v, ' ##.#####'))
        o2('Lblfinit', fmt(fraw, ' ##.###'))
        warn = warn or K < 1.02 or K > 5 or g1 / g0 < 1 or g1 / g0 > 5 or x['h'] / h0 > 1.3
    else:
        B1 = B
        Fd = 0
    bY = (C + B1) / (2 * B1)
    aY = (A + C) / (2 * B1)
    JS = (1 / B1) * (2 * hD / bY + hC / aY) + PI * rB
    JP = (1 / B1) * (hD / bY + hC / aY) + PI * rB
    MS = -JP * Fd * MP / (t**3 + JS * Fd)
    EtB = 5.46 * (JS * MS + JP * MP) / (PI * t**3)
    HC = (MP + MS) / hC
    Wm1 = 2 * PI * b * G * x['m'] * Pd + PI / 4 * G**2 * Pd + HC
    sb = Wm1 / Ab
    rE = x['E'] / x['Eb']
    l = 2 * t + D
    si_ = sb - 1.159 * hC**2 * (MP + MS) / (aY * t**3 * l * rE * B1)
    SRC = 6 * (MP + MS) / (t**2 * (PI * C - n * D))
    if cat == 3:
        SRB, ST, SH, Sc = 0, t * EtB / B1, 0, 0
    else:
        SRB = -(2 * F * t / (h0 + F * t) + 6) * MS / (PI * B1 * t**2)
        ST = t * EtB / B1 + (2 * F * t * Z / (h0 + F * t) - 1.8) * MS / (PI * B1 * t**2)
        SH = h0 * EtB / (0.91 * B1 * V * (g1r / g0r)**2) * (f if cat == 1 else 1)
        S, name = SRC, 'Hub + Radial C'
        if SRB > SRC:
            S, name = SRB, 'Hub + Radial B'
        if ST > S:
            S, name = ST, 'Hub + Tangent.'
        Sc = (S + SH) / 2
        o1('Label50', name)
    iv.update(dict(B=B, g0=g0, g1=g1, G=G, N=N, b0=b0, b=b, Pe=Pe, Pd=Pd, hC=hC, R=R, AR=AR, rB=rB, Hp=Hp, H=H,
                   HD=HD, HT=HT, HG=HG, hD=hD, hG=hG, hT=hT, MP=MP, Ab=Ab, B1=B1, Fdash=Fd, betaY=bY, alphaY=aY,
                   JS=JS, JP=JP, MS=MS, EthetaB=EtB, HC=HC, Wm1=Wm1, sigmab=sb, rE=rE, l=l, sigmai=si_, SRC=SRC,
                   SRB=SRB, ST=ST, SH=SH, Scomb=Sc))
    o3('lblb1', fmt(B1 * kL, ' ####.####')); o3('lblc', fmt(C * kL, ' ####.####'))
    o3('lblbeta', fmt(bY, ' ###.####')); o3('lbllita', fmt(aY, ' ###.####'))
    o3('lblfdash', fmt(Fd * kL**3, ' ###.#####'))
    for k, v in (('lbljs', JS), ('lbljp', JP), ('lblms', MS * kL * kF), ('lbletb', EtB / kS), ('lblhc', HC * kF),
                 ('lblre', rE), ('lbllll', l * kL)):
        o3(k, fmt(v, SCI))
    o1('lblwm1', fmt(Wm1 * kF, SCI))
    Sfa, Sfo = x['Sfa'], x['Sfo']
    ao = 0.8 * (1.25 * Sfa + 0.25 * Sfo) if x['load'] == 'c' else Sfo
    for k in ('Lblrallh', 'Lbltallh', 'Lblhrallh', 'Lblhtallh'):
        o1(k, fmt(ao / kS, STR))
    if cat == 1:
        SL = P * B / (4 * g0)
        o1('lblaxstr', fmt(SL / kS, STR)); o1('axall', fmt(Sfo / (2 * kS), STR))
    o1('Lblsbatm', fmt(si_ / kS, STR)); o1('Lblsballatm', fmt(x['Sa'] / kS, STR))
    o1('Lblsbop', fmt(sb / kS, STR)); o1('Lblsballop', fmt(x['Sb'] / kS, STR))
    o1('Lblhallh', fmt(1.5 * Sfo / kS, STR))
    o1('lblshop', fmt(SH / kS, STR)); o1('lblsrop', fmt(SRB / kS, STR)); o1('lblstrp', fmt(SRC / kS, STR))
    o1('lblshsrop', fmt(ST / kS, STR)); o1('lblshstop', fmt(Sc / kS, STR))
    failed = False
    rows = [('Lblsbatm', 'Lblsballatm', 'Label53'), ('lblshsrop', 'Lblhrallh', 'Label72'),
            ('lblstrp', 'Lbltallh', 'Label71'), ('Lblsbop', 'Lblsballop', 'Label58')]
    if cat != 3:
        rows += [('lblshop', 'Lblhallh', 'Label69'), ('lblsrop', 'Lblrallh', 'Label70'), ('lblshstop', 'Lblhtallh', 'Label73')]
    for r_ in rows:
        if not check(cap, *r_, red):
            failed = True
    if cat == 1:
        check(cap, 'lblaxstr', 'axall', 'Label51', red)
    o1('lblottstr', 'Joint  is over-stressed !!' if failed else 'Stresses within limits')
    return cap, red, (not failed), warn
