# Trunnion on a pipe, worked by hand (Kellogg line-load method).
# Global: a hollow circular section Z = pi (Do^4 - Di^4) / (32 Do) and area
# A = pi (Do^2 - Di^2) / 4 on the wall less its mill tolerance; bending
# Sbt = Fs Lt / Z with Fs the resultant of FL and FC, and FA's direct stress
# FA / A adding to it at one fibre (a short column), Sbt + FA / A <= Sh;
# fillet weld throat 0.7071 x leg round the trunnion, Sw = Fs / (pi Dt 0.7071
# Lw), and its resultant with bending and FA (trunnion_weld.py).
# Local: line loads FL.Lt / (pi r^2), FC.Lt / (pi r^2), FA / (2 pi r);
# stresses 1.17, 2.34 and 1.75 x line load x sqrt(R) / Tc^1.5, Tc the corroded
# wall plus the pad; pressure P R / 2 Tw and P R / Tw on the run pipe's own
# corroded wall Tw (the pad is local reinforcement and carries no pressure
# load of the run). Allowables 1.5 Sh local, Sh and 0.8 Sh global.
import math
from fmtpat import pattern
from trunnion_weld import weld

pi = 3.141592654

def trunnion(Dp, Tp, CA, P, Sh, Dt, Tt, Lt, FL, FC, FA, Tr, Lw, mp=0.0, mt=0.0):
    Tpm = Tp * (1 - mp / 100.0)
    Ttm = Tt * (1 - mt / 100.0)
    Di = Dt - 2 * Ttm
    R, r = Dp / 2, Dt / 2
    Tc = Tpm - CA + Tr
    area = pi * r * r
    FFl, FFc, FFa = FL * Lt / area, FC * Lt / area, FA / (2 * pi * r)
    fac = math.sqrt(R) / Tc ** 1.5
    SL, SC, SA = 1.17 * FFl * fac, 2.34 * FFc * fac, 1.75 * FFa * fac
    Tw = Tpm - CA
    SLP = P * R / (2 * Tw)
    SCP = P * R / Tw
    Z = pi * (Dt ** 4 - Di ** 4) / (32 * Dt)
    Fs = math.hypot(FL, FC)
    Sbt = Fs * Lt / Z
    At = pi * (Dt ** 2 - Di ** 2) / 4
    Sat = FA / At
    Asw = pi * Dt * 0.7071 * Lw
    Sw = Fs / Asw
    w = weld(Dt, Lt, FL, FC, FA, Lw, Sh)
    # The leg against the member it stands on: the pad, else the corroded wall;
    # to the micron (inches typed and converted to mm are equal when equal).
    member = Tr if Tr > 0 else Tpm - CA
    return dict(R=R, r=r, Tc=Tc, FFl=FFl, FFc=FFc, FFa=FFa, SLP=SLP, SCP=SCP, SL=SL, SC=SC, SA=SA,
                slcom=SL + SA + SLP, sccom=SC + SA + SCP, SAL=1.5 * Sh, Fs=Fs, Z=Z, Sbt=Sbt, Sh=Sh,
                At=At, Sat=Sat, St=Sbt + Sat, Asw=Asw, Sw=Sw, Swa=0.8 * Sh, Zw=w['Zw'], Swr=w['Swr'],
                legwarn=round(Lw, 6) > round(member, 6))

V = ' ####.##'
def show(c, si):
    L = 1 if si else 1 / 25.4
    F = 1 if si else 1 / 4.448
    S = 1 if si else 145.038
    LL = 1 if si else 5.7104
    out = [('piper', pattern(c['R'] * L, V)), ('trunr', pattern(c['r'] * L, V)),
           ('corrpip', pattern(c['Tc'] * L, ' ##.00')),
           ('calcffl', pattern(c['FFl'] * LL, V)), ('calcffc', pattern(c['FFc'] * LL, V)),
           ('calcffa', pattern(c['FFa'] * LL, V)),
           ('calcscp', pattern(c['SCP'] * S, V)), ('calcslp', pattern(c['SLP'] * S, V)),
           ('calcsl', pattern(c['SL'] * S, V)), ('calcsc', pattern(c['SC'] * S, V)),
           ('calcsa', pattern(c['SA'] * S, V)), ('salcom', pattern(c['SAL'] * S, V)),
           ('slcom', pattern(c['slcom'] * S, V)), ('sccom', pattern(c['sccom'] * S, V)),
           ('shforce', pattern(c['Fs'] * F, ' #######.#')), ('secmod', pattern(c['Z'] * L ** 3, ' 0.### e+##')),
           ('trarea', pattern(c['At'] * L * L, V)), ('trstr', pattern(c['Sbt'] * S, V)),
           ('traxial', pattern(c['Sat'] * S, V)), ('trtotal', pattern(c['St'] * S, V)),
           ('trallw', pattern(c['Sh'] * S, V)),
           ('sharea', pattern(c['Asw'] * L * L, V)), ('shstr', pattern(c['Sw'] * S, V)),
           ('shrallw', pattern(c['Swa'] * S, V)), ('weldmod', pattern(c['Zw'] * L ** 3, ' 0.### e+##')),
           ('weldstr', pattern(c['Swr'] * S, V))]
    return out

def overs(c):
    print('  local over:', c['slcom'] > c['SAL'], c['sccom'] > c['SAL'], ' global over: Sbt', c['Sbt'] > c['Sh'],
          'Sbt + FA/At', c['St'] > c['Sh'], 'Sw', c['Sw'] > c['Swa'], 'Swr', c['Swr'] > c['Swa'],
          ' legwarn:', c['legwarn'])


def case(name, c, si):
    print(name)
    for k, v in show(c, si):
        print('  %-8s "%s"' % (k, v))
    overs(c)


MM, N, PSI = 25.4, 4.448, 145.038


def eng_case(Dp, Tp, CA, P, Sh, Dt, Tt, Lt, FL, FC, FA, Tr, Lw, mp=0.0, mt=0.0):
    return trunnion(Dp * MM, Tp * MM, CA * MM, P / PSI, Sh / PSI, Dt * MM, Tt * MM, Lt * MM, FL * N, FC * N, FA * N,
                    Tr * MM, Lw * MM, mp, mt)



if __name__ == '__main__':
    # SI golden: 20 bar = 2 MPa.
    si = trunnion(273.05, 9.27, 1.5, 2.0, 120.0, 114.3, 6.02, 250.0, 8000.0, 6000.0, 3000.0, 0.0, 6.0)
    print('SI golden')
    for k, v in show(si, True):
        print('  %-8s "%s"' % (k, v))
    overs(si)

    # English case: 10.75 x 0.365 in. pipe, 12.5 % tolerance, 0.0625 in. CA, 300 psi,
    # Sh 20000 psi; 4.5 x 0.237 in. trunnion, 12.5 %, 12 in. long; FL 2000, FC 1500,
    # FA 800 lbf; 0.25 in. pad; 0.3125 in. weld leg.
    eng = trunnion(10.75 * 25.4, 0.365 * 25.4, 0.0625 * 25.4, 300 / 145.038, 20000 / 145.038,
                   4.5 * 25.4, 0.237 * 25.4, 12 * 25.4, 2000 * 4.448, 1500 * 4.448, 800 * 4.448,
                   0.25 * 25.4, 0.3125 * 25.4, 12.5, 12.5)
    print('English case')
    for k, v in show(eng, False):
        print('  %-8s "%s"' % (k, v))
    overs(eng)

    # SI example with a 6 mm pad: the pad thickens the wall of the local stresses,
    # not the wall that carries the pressure.
    pad = trunnion(273.05, 9.27, 1.5, 2.0, 120.0, 114.3, 6.02, 250.0, 8000.0, 6000.0, 3000.0, 6.0, 6.0)
    print('SI with a 6 mm pad')
    for k, v in show(pad, True):
        print('  %-8s "%s"' % (k, v))
    overs(pad)

    # SI golden under full vacuum, -1 bar = -0.1 MPa: the pressure stresses are
    # compressive and shown with their sign; the combined local stresses take
    # them by size, SL + SA + |SLP| and SC + SA + |SCP|.
    vac = trunnion(273.05, 9.27, 1.5, -0.1, 120.0, 114.3, 6.02, 250.0, 8000.0, 6000.0, 3000.0, 0.0, 6.0)
    vac['slcom'] = vac['SL'] + vac['SA'] + abs(vac['SLP'])
    vac['sccom'] = vac['SC'] + vac['SA'] + abs(vac['SCP'])
    print('SI golden under full vacuum (-1 bar)')
    for k, v in show(vac, True):
        print('  %-8s "%s"' % (k, v))


    # The small trunnions whose weld the line method fails: NPS 1 XXS on NPS 4
    # (20 bar, Sh 138, 10 mm pad, Lw 6): Swr 121.78 > 110.4;
    case('SI NPS 1 XXS on NPS 4', trunnion(114.3, 8.56, 1.5, 2.0, 138.0, 33.4, 9.09, 300.0, 1200.0, 900.0, 300.0,
                                            10.0, 6.0), True)
    # NPS 3/4 XXS on 3.5 in. (600 psi, Sh 20,000, 1/4 in. pad, Lw 3/16 in.):
    # Swr 17,701.76 > 16,000.
    case('English NPS 3/4 XXS on 3.5 in.', eng_case(3.5, 0.3, 0.05, 600.0, 20000.0, 1.05, 0.308, 6.0, 285.0, 180.0, 30.0,
                                                    0.25, 0.1875), False)
    # A dummy leg's trunnion, NPS 4 Sch 40 on NPS 12 (10 bar, Sh 138), FA 80 kN:
    # bending 113.90 and FA / At = 80,000 / 2,047.83 = 39.07 add at one fibre,
    # 152.97 > 138.
    case('SI NPS 4 on NPS 12 under 80 kN', trunnion(323.85, 10.31, 1.5, 1.0, 138.0, 114.3, 6.02, 300.0, 16000.0, 12000.0,
                                                    80000.0, 12.0, 12.0), True)
    # Equal by the conversion: 5/16 in. leg on a 3/8 in. wall less 1/16 in.
    # (no pad): 0.3125 = 0.375 - 0.0625, no warning; with a 1/4 in. pad the leg
    # stands on the pad and is over it.
    e = eng_case(10.75, 0.375, 0.0625, 300.0, 20000.0, 4.5, 0.237, 12.0, 2000.0, 1500.0, 800.0, 0.0, 0.3125)
    print('English 5/16 in. leg on 3/8 - 1/16 in. wall: legwarn', e['legwarn'], ' SC + SA + |SCP|',
          dict(show(e, False))['sccom'], 'against', dict(show(e, False))['salcom'])
    e = eng_case(10.75, 0.375, 0.0625, 300.0, 20000.0, 4.5, 0.237, 12.0, 2000.0, 1500.0, 800.0, 0.25, 0.3125)
    print('English 5/16 in. leg on a 1/4 in. pad: legwarn', e['legwarn'])
