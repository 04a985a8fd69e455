# A clamp connector worked by hand from ASME VIII Div 1 (2013) Appendix 24:
# 6 in. hubs, a 0.875 in. two-bolt lug clamp, a 7.125 x 6.0 in. gasket,
# 1000 psi with 2000 lb.ft and 1000 lb of external load ("Combined").
# Corroded hub: bore B + 2 ca, walls g0 - ca and g1 - ca. Shape factor f from
# the closed form of App. 2 Table 2-7.1 (integral hub), written out here.
# Hub moment factor Z = 1/[1 + (1.818/sqrt(B g1))(T - hbar + 3.305 Ih/(g1^2 (B/2 + gbar)))].
# Angles go to radians with the input window's pi, 3.141592754, as the
# calculation defines them. Prints the captions as the windows show them.
import math

PI = 3.141592754  # the input window's pi


def fmt(v, dec, strip=False):
    s = '%.*f' % (dec, v)
    if strip:
        s = s.rstrip('0')
    return s


def table_2_7_1_f(gg0, hh0):
    A = gg0 - 1.0
    C = 43.68 * hh0 ** 4
    C1 = 1/3 + A/12
    C2 = 5/42 + 17*A/336
    C3 = 1/210 + A/360
    C4 = 11/360 + 59*A/5040 + (1 + 3*A)/C
    C5 = 1/90 + 5*A/1008 - (1 + A)**3/C
    C6 = 1/120 + 17*A/5040 + 1/C
    C7 = 215/2772 + 51*A/1232 + (60/7 + 225*A/14 + 75*A**2/7 + 5*A**3/2)/C
    C8 = 31/6930 + 128*A/45045 + (6/7 + 15*A/7 + 12*A**2/7 + 5*A**3/11)/C
    C9 = 533/30240 + 653*A/73920 + (1/2 + 33*A/14 + 39*A**2/28 + 25*A**3/84)/C
    C10 = 29/3780 + 3*A/704 - (1/2 + 33*A/14 + 81*A**2/28 + 13*A**3/12)/C
    C11 = 31/6048 + 1763*A/665280 + (1/2 + 6*A/7 + 15*A**2/28 + 5*A**3/42)/C
    C12 = 1/2925 + 71*A/300300 + (8/35 + 18*A/35 + 156*A**2/385 + 6*A**3/55)/C
    C13 = 761/831600 + 937*A/1663200 + (1/35 + 6*A/35 + 11*A**2/70 + 3*A**3/70)/C
    C14 = 197/415800 + 103*A/332640 - (1/35 + 6*A/35 + 17*A**2/70 + A**3/10)/C
    C15 = 233/831600 + 97*A/554400 + (1/35 + 3*A/35 + A**2/14 + 2*A**3/105)/C
    C16 = C1*C7*C12 + C2*C8*C3 + C3*C8*C2 - (C3**2*C7 + C8**2*C1 + C2**2*C12)
    C17 = (C4*C7*C12 + C2*C8*C13 + C3*C8*C9 - (C13*C7*C3 + C8**2*C4 + C12*C2*C9))/C16
    C18 = (C5*C7*C12 + C2*C8*C14 + C3*C8*C10 - (C14*C7*C3 + C8**2*C5 + C12*C2*C10))/C16
    C19 = (C6*C7*C12 + C2*C8*C15 + C3*C8*C11 - (C15*C7*C3 + C8**2*C6 + C12*C2*C11))/C16
    C20 = (C1*C9*C12 + C4*C8*C3 + C3*C13*C2 - (C3**2*C9 + C13*C8*C1 + C12*C4*C2))/C16
    C21 = (C1*C10*C12 + C5*C8*C3 + C3*C14*C2 - (C3**2*C10 + C14*C8*C1 + C12*C5*C2))/C16
    C22 = (C1*C11*C12 + C6*C8*C3 + C3*C15*C2 - (C3**2*C11 + C15*C8*C1 + C12*C6*C2))/C16
    C23 = (C1*C7*C13 + C2*C9*C3 + C4*C8*C2 - (C3*C7*C4 + C8*C9*C1 + C2**2*C13))/C16
    C24 = (C1*C7*C14 + C2*C10*C3 + C5*C8*C2 - (C3*C7*C5 + C8*C10*C1 + C2**2*C14))/C16
    C25 = (C1*C7*C15 + C2*C11*C3 + C6*C8*C2 - (C3*C7*C6 + C8*C11*C1 + C2**2*C15))/C16
    C26 = -(C / 4) ** 0.25
    C27 = C20 - C17 - 5/12 + C17*C26
    C28 = C22 - C19 - 1/12 + C19*C26
    C29 = -(C / 4) ** 0.5
    C30 = -(C / 4) ** 0.75
    C31 = 3*A/2 - C17*C30
    C32 = 1/2 - C19*C30
    C33 = 0.5*C26*C32 + C28*C31*C29 - (0.5*C30*C28 + C32*C27*C29)
    C34 = 1/12 + C18 - C21 - C18*C26
    C35 = C18*C30
    C36 = (C28*C35*C29 - C32*C34*C29)/C33
    return C36 / (1 + A)


GOLDEN = dict(D=6.625, A=9.125, B=5.625, N=7.625, T=1.25, h=1.5, hn=0.75, ca=0.0625,
              Bc=7.25, Cw=3.5, Ci=8.625, Lh=1.5, lc=0.5, Ct=1.0,
              Bd=0.875, Ab=0.419, gOD=7.125, gID=6.0, tg=0.125,
              mu=5.0, phi=20.0, y=10000.0, m=3.0, SAb=25000.0, SOb=25000.0, P=1000.0, Mb=2000.0, Fa=1000.0)


def clamp(si, combined=True, addequiv=False, **changed):
    # Inputs in inches, psi, lbf.in, lbf (the English golden case, with any
    # dimension changed by name).
    d = dict(GOLDEN, **changed)
    D, A, B, N, T, h, hn, ca = d['D'], d['A'], d['B'], d['N'], d['T'], d['h'], d['hn'], d['ca']
    mu_d, phi_d = d['mu'], d['phi']
    Bc, Cw, Ci, Lh, lc, Ct = d['Bc'], d['Cw'], d['Ci'], d['Lh'], d['lc'], d['Ct']
    Bd, Ab, n = d['Bd'], d['Ab'], 2
    gOD, gID, y, m, tg = d['gOD'], d['gID'], d['y'], d['m'], d['tg']
    SAb, SOb = d['SAb'], d['SOb']
    P, Mb, Fa = d['P'], d['Mb'] * 12, d['Fa']
    g0 = (D - B) / 2
    g1 = (N - B) / 2
    g2 = (A - N) / 2
    # La = Bc - sqrt(R^2 - Lh^2) with R = Ci/2 + lc + Ct, unrounded (the
    # window shows it to 0.01, for the eye).
    R = Ci / 2 + lc + Ct
    La = Bc - math.sqrt(R * R - Lh * Lh)
    # corroded hub
    B = B + 2 * ca
    g0 -= ca
    g1 -= ca
    alpha = math.atan((g1 - g0) / h) * 360 / (2 * PI)
    phi = phi_d * 2 * PI / 360
    mu = mu_d * 2 * PI / 360
    C = (A + Ci) / 2
    Cg = 2 * T + tg - (C - N) * math.tan(phi)
    A1 = max(0, Ct * (Cw - 2 * Ct))
    A2 = 1.571 * Ct * Ct
    A3 = max(0, lc * (Cw - Cg))
    AC = A1 + A2 + A3
    X = (Ct**2 * (Cw / 2 - Ct / 3) - lc**2 * (Cw - Cg) / 2) / AC
    lm = lc - (C - Ci) / 2
    e = Bc - Ci / 2 - lc - X
    b0 = (gOD - gID) / 4
    if b0 <= 0.25:
        b, G = b0, (gOD + gID) / 2
    else:
        b = 0.5 * math.sqrt(b0)
        G = gOD - 2 * b
    # Equivalent pressure of the external loads: the moment opens one side of
    # the joint whichever way it turns (its size); the axial force with its
    # sign, a compression relieving the end load of the pressure, but never
    # below it: every operating stress but the hoop stress S2 (P alone) grows
    # with Pd, so Pd under P would ask less of the joint than P alone does.
    Peq = (16 * abs(Mb) / (PI * G**3) + 4 * Fa / (PI * G**2)) if combined else 0.0
    Pd = P + max(0.0, Peq)
    Pa = Pd if addequiv else P
    T1 = T - g2 * math.tan(phi) / 2
    ar = g1 * T + g2 * T1
    hbar = (g1 * T**2 + g2 * T1**2) / (2 * ar)
    gbar = (g1**2 * T + g2 * T1 * (2 * g1 + g2)) / (2 * ar)
    Ih = (g1 * T**3 + g2 * T1**3) / 3 - hbar**2 * ar
    Ic = Ct**2 * (A1 / 3 + A2 / 4) + lc**2 * A3 / 3 - X**2 * AC
    five = 10 * PI / 360
    pm = max(phi - mu, five)
    m5 = max(mu, five)
    Hm = PI * b * G * y
    Wm2 = 0.637 * Hm * math.tan(m5 + phi)
    Am2 = Wm2 / (2 * SAb)
    nAb = n * Ab

    def loadset(p):
        H = PI / 4 * G * G * p
        Hp = 2 * PI * b * G * m * p
        Wm1 = 0.637 * (H + Hp) * math.tan(pm)
        Wm3 = 0.637 * (H + Hp) * math.tan(m5 + phi)
        Am = max(Wm1 / (2 * SOb), Am2, Wm3 / (2 * SAb))
        Wasm = 0.5 * SAb * (nAb + Am)
        return H, Hp, Wm1, Am, Wasm

    Ha, Hpa, Wm1a, Ama, Wasma = loadset(Pa)
    Ho, Hpo, Wop, Amo, Wasmo = loadset(Pd)
    Masm = PI / 4 * Wasma * (C - G) / math.tan(phi + mu)
    HD = PI / 4 * B * B * Pd
    hD = (C - B - g1) / 2
    HG = 1.571 * Wop / math.tan(phi + mu) - (Ho + Hpo)
    hG = max(0, (C - gOD) / 2)
    HT = Ho - HD
    hT = (C - (B + G) / 2) / 2
    MP = PI * Pd * B * T * (T / 2 - hbar)
    MR = 1.571 * Wop * ((C - N) * math.tan(phi) / 2 + hbar - T)
    Mop = HD * hD + HG * hG + HT * hT + HD * (g1 - g0) / 2 + MP + MR
    Z = 1 / (1 + 1.818 / math.sqrt(B * g1) * (T - hbar + 3.305 * Ih / (g1**2 * (B / 2 + gbar))))
    gg0 = g1 / g0
    hh0 = h / math.sqrt(B * g0)
    f = max(1.0, table_2_7_1_f(gg0, hh0))

    def stresses(W, M, p1, p2, th):
        MH = Z * M
        Q = 1.818 * MH / math.sqrt(B * g1)
        S1 = f * (p1 * B * B / (4 * g1 * (B + g1)) + 1.91 * MH / (g1**2 * (B + g1)))
        S2 = p2 * (N * N + B * B) / (N * N - B * B)
        t = math.tan(th)
        S3 = 0.75 * W / (T * (B + 2 * g1) * t)
        S4 = 0.477 * Q / (g1 * (B + g1))
        S5 = W / (2 * C * t) * (1 / Ct + 3 * (Ct + 2 * lm) / Ct**2)
        S6 = W / 2 * (1 / AC + abs(e) * (Ct - X) / Ic)
        S7 = 1.5 * W / (C * (Cw - Cg) * t)
        S8 = 3 * W * La / (Cw * Lh**2)
        S9 = W / (C * (A - Ci) * t)
        return [S1, S2, S3, S4, S5, S6, S7, S8, S9]

    Sa = stresses(Wasma, Masm, 0.0, 0.0, phi + mu)
    So = stresses(Wop, Mop, Pd, P, phi - mu)
    return dict(La=La, Wasm=Wasma, C=C, G=G, Peq=Peq, Pd=Pd, Mop=Mop, alpha=alpha, gg0=gg0, Sa=Sa, So=So, Am=Amo,
                Ama=Ama, nAb=nAb)


def sci5(v):
    e = int(math.floor(math.log10(abs(v))))
    return ' %s e+%d' % (('%.5f' % (v / 10**e)).rstrip('0'), e)



if __name__ == '__main__':
    r = clamp(False)
    print('English')
    print('C " %.3f"  G " %.3f"  Peq " %.3f"  Mop "%s"  alpha " %.2f"  gg0 " %.3f"' % (
        r['C'], r['G'], r['Peq'], sci5(r['Mop']), r['alpha'], r['gg0']))
    print('S asm', [fmt(s, 3, True) for s in r['Sa']])
    print('S op ', [fmt(s, 3, True) for s in r['So']])
    print('Am %.4f  nAb %.4f' % (r['Am'], r['nAb']))
    rp = clamp(False, combined=False)
    print('Pressure only S asm', [fmt(s, 3, True) for s in rp['Sa']])
    # SI: the same joint, each stress in MPa (psi / 145.038).
    rs = clamp(True)
    print('SI S asm MPa', [fmt(s / 145.038, 3, True) for s in rs['Sa']])
    print('SI S op MPa ', [fmt(s / 145.038, 3, True) for s in rs['So']])

    # A thin neck: N = 6.458 in. with B = 5.625 in. gives g1 = 0.4165 in., shown
    # " 0.417"; the stresses take the unrounded g1 (D = 6.225 in., g0 = 0.3 in.;
    # A = 8.9 in. keeps g2 = 1.221 in. within T).
    rt = clamp(False, D=6.225, N=6.458, A=8.9)
    print('Thin neck g1 0.4165: S asm', [fmt(s, 3, True) for s in rt['Sa']])
    print('Thin neck g1 0.4165: S op ', [fmt(s, 3, True) for s in rt['So']])

    # A 1/16 in. gasket and a bolt of 0.0775 in2 root area, English, each alone
    # (the bolt stays 0.875 in.: only its area changes).
    for name, kw in (('Gasket 1/16 in.', dict(tg=0.0625)), ('Bolt Ab 0.0775 in2', dict(Ab=0.0775))):
        r1 = clamp(False, **kw)
        print(name, 'S asm', [fmt(s, 3, True) for s in r1['Sa']])
        print(name, 'S op ', [fmt(s, 3, True) for s in r1['So']])
        print(name, 'Am %.4f  nAb %.4f' % (r1['Am'], r1['nAb']))

    # A short lug, pressure only (2 in. hubs): La = 2.4839 - sqrt(2.3^2 - 0.31^2)
    # = 0.20489 in., which the window shows as " 0.20". S8 at assembly,
    # 3 Wasm La / (Cw Lh^2), is above the clamp allowable of 20,000 psi; with La
    # read as 0.20 it would be 2.4 % lower and below it.
    rl = clamp(False, combined=False, D=2.375, A=3.6, B=2.067, N=2.9, T=0.5, h=0.6, hn=0.4, ca=0.0,
               mu=5.0, phi=15.0, Bc=2.4839, Cw=1.2, Ci=3.3, Lh=0.31, lc=0.25, Ct=0.4, Bd=0.5, Ab=0.1419,
               gOD=2.5, gID=2.1, y=2500.0, m=2.0, tg=0.0625, P=600.0, SAb=25000.0, SOb=25000.0)
    print('Short lug La %.5f  Wasm %.3f' % (rl['La'], rl['Wasm']))
    print('Short lug S asm', [fmt(s, 3, True) for s in rl['Sa']])
    print('Short lug S op ', [fmt(s, 3, True) for s in rl['So']])
    print('Short lug S8 with La 0.20: %.3f' % (rl['Sa'][7] * 0.20 / rl['La']))
    print('Short lug Am (op) %.4f  Am (asm) %.4f  nAb %.4f' % (rl['Am'], rl['Ama'], rl['nAb']))
