# Trunnion on a pipe, worked by hand (Kellogg line-load method).
# Global: a hollow circular section Z = pi (Do^4 - Di^4) / (32 Do); bending
# Sbt = Fs Lt / Z with Fs the resultant of FL and FC; fillet weld throat
# 0.7071 x leg round the trunnion, Sw = Fs / (pi Dt 0.7071 Lw).
# Local: line loads FL.Lt / (pi r^2), FC.Lt / (pi r^2), FA / (2 pi r);
# stresses 1.17, 2.34 and 1.75 x line load x sqrt(R) / Tc^1.5, Tc the corroded
# wall plus the pad; pressure P R / 2 Tw and P R / Tw on the run pipe's own
# corroded wall Tw (the pad is local reinforcement and carries no pressure
# load of the run). Allowables 1.5 Sh local, Sh and 0.8 Sh global.
import math
from fmtpat import pattern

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
    Asw = pi * Dt * 0.7071 * Lw
    Sw = Fs / Asw
    return dict(R=R, r=r, Tc=Tc, FFl=FFl, FFc=FFc, FFa=FFa, SLP=SLP, SCP=SCP, SL=SL, SC=SC, SA=SA,
                slcom=SL + SA + SLP, sccom=SC + SA + SCP, SAL=1.5 * Sh, Fs=Fs, Z=Z, Sbt=Sbt, Sh=Sh,
                Asw=Asw, Sw=Sw, Swa=0.8 * Sh, legwarn=Lw > Tpm - CA)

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
           ('trstr', pattern(c['Sbt'] * S, V)), ('trallw', pattern(c['Sh'] * S, V)),
           ('sharea', pattern(c['Asw'] * L * L, V)), ('shstr', pattern(c['Sw'] * S, V)),
           ('shrallw', pattern(c['Swa'] * S, V))]
    return out

# SI golden: 20 bar = 2 MPa.
si = trunnion(273.05, 9.27, 1.5, 2.0, 120.0, 114.3, 6.02, 250.0, 8000.0, 6000.0, 3000.0, 0.0, 6.0)
print('SI golden')
for k, v in show(si, True):
    print('  %-8s "%s"' % (k, v))
print('  local over:', si['slcom'] > si['SAL'], si['sccom'] > si['SAL'], ' global over:', si['Sbt'] > si['Sh'],
      si['Sw'] > si['Swa'], ' legwarn:', si['legwarn'])

# English case: 10.75 x 0.365 in. pipe, 12.5 % tolerance, 0.0625 in. CA, 300 psi,
# Sh 20000 psi; 4.5 x 0.237 in. trunnion, 12.5 %, 12 in. long; FL 2000, FC 1500,
# FA 800 lbf; 0.25 in. pad; 0.3125 in. weld leg.
eng = trunnion(10.75 * 25.4, 0.365 * 25.4, 0.0625 * 25.4, 300 / 145.038, 20000 / 145.038,
               4.5 * 25.4, 0.237 * 25.4, 12 * 25.4, 2000 * 4.448, 1500 * 4.448, 800 * 4.448,
               0.25 * 25.4, 0.3125 * 25.4, 12.5, 12.5)
print('English case')
for k, v in show(eng, False):
    print('  %-8s "%s"' % (k, v))
print('  local over:', eng['slcom'] > eng['SAL'], eng['sccom'] > eng['SAL'], ' global over:',
      eng['Sbt'] > eng['Sh'], eng['Sw'] > eng['Swa'], ' legwarn:', eng['legwarn'])

# SI example with a 6 mm pad: the pad thickens the wall of the local stresses,
# not the wall that carries the pressure.
pad = trunnion(273.05, 9.27, 1.5, 2.0, 120.0, 114.3, 6.02, 250.0, 8000.0, 6000.0, 3000.0, 6.0, 6.0)
print('SI with a 6 mm pad')
for k, v in show(pad, True):
    print('  %-8s "%s"' % (k, v))
print('  local over:', pad['slcom'] > pad['SAL'], pad['sccom'] > pad['SAL'], ' legwarn:', pad['legwarn'])

# SI golden under full vacuum, -1 bar = -0.1 MPa: the pressure stresses are
# compressive and shown with their sign; the combined local stresses take
# them by size, SL + SA + |SLP| and SC + SA + |SCP|.
vac = trunnion(273.05, 9.27, 1.5, -0.1, 120.0, 114.3, 6.02, 250.0, 8000.0, 6000.0, 3000.0, 0.0, 6.0)
vac['slcom'] = vac['SL'] + vac['SA'] + abs(vac['SLP'])
vac['sccom'] = vac['SC'] + vac['SA'] + abs(vac['SCP'])
print('SI golden under full vacuum (-1 bar)')
for k, v in show(vac, True):
    print('  %-8s "%s"' % (k, v))
