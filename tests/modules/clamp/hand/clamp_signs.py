# Signed external loads on a clamp connector, worked by hand from ASME VIII
# Div 1 (2013) Appendix 24 with the equivalent pressure of the external loads
# Peq = 16 Mb/(pi G^3) + 4 Fa/(pi G^2) (clamp_golden.py holds the clauses).
# The moment opens one side of the joint whichever way it turns: Mb by its
# size. The axial force with its sign: tension adds, a compression relieves
# the pressure's end load, and Pd = P + Peq is never below P.
#
# The joint: 10 in. hubs, "Dims from hub ID (B)" (g0 = (D - B)/2, g1 =
# (N - B)/2, g2 = (A - N)/2), "Combined", 40 bar, typed in SI and converted
# as the window does (25.4 mm/in., 145.038 psi/MPa, 14.5038 psi/bar,
# 8850.732 lbf.in per kN.m, 224.8089 lbf per kN); and the same joint typed in
# English units. Prints Peq, Pd, S6 at operating against 1.5 SO of the clamp
# and the verdict (every stress against Table 24-8, bolt area against Am).
from clamp_golden import clamp

MM, MPA, BAR, KNM, KN = 25.4, 145.038, 14.5038, 8850.732, 224.8089

SI = dict(D=273.05, A=355.6, B=247.65, N=298.45, T=38.1, h=50.8, hn=25.4, ca=1.5,
          Bc=280, Cw=110, Ci=330, Lh=50, lc=18, Ct=36, Bd=31.75, gOD=290, gID=262, tg=3.2)
SI_OTHER = dict(mu=5.0, phi=20.0, m=3.0)
SI_ALLOW = dict(hubSA=138, hubSO=130, clpSA=138, clpSO=130)

# The same joint typed in English units.
ENG = dict(D=10.75, A=14.0, B=9.75, N=11.75, T=1.5, h=2.0, hn=1.0, ca=0.06,
           Bc=11.0, Cw=4.33, Ci=13.0, Lh=1.97, lc=0.71, Ct=1.42, Bd=1.25, Ab=0.969,
           gOD=11.42, gID=10.31, tg=0.125, mu=5.0, phi=20.0, y=10000.0, m=3.0,
           SAb=25000.0, SOb=25000.0, P=580.0)
ENG_ALLOW = dict(hubSA=20000, hubSO=18850, clpSA=20000, clpSO=18850)


def allowables(hub, clp):
    return [1.5 * hub, hub, 0.8 * hub, 0.8 * hub, 1.5 * clp, 1.5 * clp, 0.8 * clp, clp, 1.6 * min(hub, clp)]


def verdict(r, allow, unit):
    sa = allowables(allow['hubSA'], allow['clpSA'])
    so = allowables(allow['hubSO'], allow['clpSO'])
    over = any(s / unit > a for s, a in zip(r['Sa'], sa)) or any(s / unit > a for s, a in zip(r['So'], so))
    return 'Over-stressed.' if over or r['nAb'] < r['Am'] else 'Stresses Acceptable'


def si_case(mb, fa):
    d = {k: v / MM for k, v in SI.items()}
    d.update(SI_OTHER, Ab=625 / MM**2, y=69 * MPA, SAb=172 * MPA, SOb=172 * MPA, P=40 * BAR,
             Mb=mb * KNM / 12, Fa=fa * KN)
    return clamp(True, **d)


def eng_case(mb, fa):
    return clamp(False, **dict(ENG, Mb=mb, Fa=fa))


print('SI: Mb kN.m, Fa kN -> Peq, Pd bar G, S6 op MPa (allow 195), verdict')
for mb, fa in ((20, 30), (-20, 30), (-20, 0), (20, -30), (-20, -30), (20, -300), (0, -30), (0, 0)):
    r = si_case(mb, fa)
    print('%6g %6g  Peq " %.3f"  Pd " %.3f"  S6 %.3f  %s' % (
        mb, fa, r['Peq'] / BAR, r['Pd'] / BAR, r['So'][5] / MPA, verdict(r, SI_ALLOW, MPA)))

print('English: Mb lb.ft, Fa lb -> Peq, Pd psi, S6 op psi (allow 28275), verdict')
for mb, fa in ((14750, 6750), (-14750, 6750), (14750, -6750), (14750, -67500), (0, 0)):
    r = eng_case(mb, fa)
    print('%7g %7g  Peq " %.3f"  Pd " %.3f"  S6 %.3f  %s' % (
        mb, fa, r['Peq'], r['Pd'], r['So'][5], verdict(r, ENG_ALLOW, 1.0)))
