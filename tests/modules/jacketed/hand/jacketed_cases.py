# Jacketed pipe, worked by hand from first principles, printing every caption
# the results window shows for each case.
#  1. Stiffness: I of an annulus = pi/64 (D^4 - d^4); the equivalent pipe has
#     the jacket OD and the wall whose I is Ij + Ic; its density carries the
#     weight per metre of both pipes, insulation, cladding and both contents.
#  2. Lock-in: jacket and core are tied at the ends, so they end with one
#     strain. With the core force F (tension +) and the jacket force -F:
#       ec + F/(Ec Ac) = ej - F/(Ej Aj)  ->  F = (ej - ec) / (1/(Ej Aj) + 1/(Ec Ac))
#     Euler (pinned): F = pi^2 E I / L^2 -> L = pi sqrt(E I / |F|).
#     End thrust: core pressure on the corroded core bore over the core wall;
#     annulus pressure on (corroded jacket bore - core OD) over the jacket
#     wall. A tensile pressure stress is added only to a tensile thermal one.
#     Corroded walls: nominal less mill tolerance less corrosion, lost inside.
#  3. Closure plate: flat annular plate between the mean radii of the two
#     walls, Roark 6th ed. (Table 24) cases 1f/1j (line load F/(2 pi r) at
#     the inner / outer edge) and 2f/2j (uniform pressure over the annulus);
#     f: outer edge fixed, inner guided; j: outer guided, inner fixed. The
#     j line load case when the core is in tension (1f and 1j differ only in
#     sign); the pressure at each edge the larger of 2f and 2j, whichever way
#     the lock-in force acts. sigma = 6 M / t^2.
# Writes tests/modules/jacketed/jacketed_hand_expected.h: each case's entry
# (field name, value as typed) and its captions.
# Display: SI as worked; English with the program's factors (in. 25.4, lb/ft3
# 16.01846, psi 0.006894745 MPa for moduli and stresses, psi 1/145.038 MPa
# for pressures, lbf 4.448 N, lb/ft 0.671962 per kg/m, ft 3.28083 per m).
import math
import sys
import os

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', '..', 'flange', 'hand'))
from vbformat import fmt as vbfmt  # noqa: E402  the windows' number patterns

# The program's pi: it changes the seventh digit of the inertias.
PI = 3.1415927


def fmt(v, pat):
    if 'E' in pat:
        return vbfmt(v, pat.replace('E', 'e')).replace('e', 'E')
    return vbfmt(v, pat)


def ring_area(D, d):
    return PI / 4 * (D * D - d * d)


def ring_inertia(D, d):
    return PI / 64 * (D ** 4 - d ** 4)


def stage1(c):
    Dj, tj, Dc, tc = c['Dj'], c['tj'], c['Dc'], c['tc']
    Dins = Dj + 2 * c['ti']
    Dclad = Dins + 2 * c['tk']
    Ij = ring_inertia(Dj, Dj - 2 * tj)
    Ic = ring_inertia(Dc, Dc - 2 * tc)
    I = Ij + Ic
    d_eq = (Dj ** 4 - 64 * I / PI) ** 0.25
    teq = (Dj - d_eq) / 2
    Aj, Ac = ring_area(Dj, Dj - 2 * tj), ring_area(Dc, Dc - 2 * tc)
    Ains, Aclad = ring_area(Dins, Dj), ring_area(Dclad, Dins)
    Aann = ring_area(Dj - 2 * tj, Dc)
    Abore = PI / 4 * (Dc - 2 * tc) ** 2
    W = (c['rj'] * Aj + c['rc'] * Ac + c['ri'] * Ains + c['rk'] * Aclad
         + c['rja'] * Aann + c['rca'] * Abore) / 1e6
    req = W / (ring_area(Dj, d_eq) / 1e6)
    return dict(Ij=Ij, Ic=Ic, I=I, teq=teq, Aj=Aj, Ac=Ac, Ains=Ains, Aclad=Aclad, W=W, req=req, Dj=Dj)


def stage2(c):
    Dj, tj, Dc, tc = c['Dj'], c['tj'], c['Dc'], c['tc']
    ej = (c['Tj'] - c['Ta']) * c['aj']
    ec = (c['Tc'] - c['Ta']) * c['ac']
    tjm = tj * (1 - c['mj'] / 100) - c['CAj']
    tcm = tc * (1 - c['mc'] / 100) - c['CAc']
    Djc, Dcc = Dj - 2 * tjm, Dc - 2 * tcm
    sec = {}
    for cond, (dj, dc) in (('cor', (Djc, Dcc)), ('new', (Dj - 2 * tj, Dc - 2 * tc))):
        Aj, Ac = ring_area(Dj, dj), ring_area(Dc, dc)
        Ij, Ic = ring_inertia(Dj, dj), ring_inertia(Dc, dc)
        F = (ej - ec) / (1 / (c['Ej'] * Aj) + 1 / (c['Ec'] * Ac))
        Lj = PI * math.sqrt(c['Ej'] * Ij / abs(F)) / 1000 if F else None
        Lc = PI * math.sqrt(c['Ec'] * Ic / abs(F)) / 1000 if F else None
        sec[cond] = dict(Aj=Aj, Ac=Ac, Ij=Ij, Ic=Ic, F=F, sj=-F / Aj, sc=F / Ac, Lj=Lj, Lc=Lc)
    cor = sec['cor']
    scp = c['Pc'] * PI / 4 * Dcc ** 2 / cor['Ac']
    sjp = c['Pj'] * PI / 4 * (Djc ** 2 - Dc ** 2) / cor['Aj']
    scomb_c = cor['sc'] + scp if cor['sc'] > 0 else cor['sc']
    scomb_j = cor['sj'] + sjp if cor['sj'] > 0 else cor['sj']
    return dict(ej=ej, ec=ec, tjm=tjm, tcm=tcm, sec=sec, scp=scp, sjp=sjp, scomb_c=scomb_c, scomb_j=scomb_j)


def plate(c, F, corroded):
    t = c['tp'] - c['CAp'] if corroded else c['tp']
    twj = tj_c = c['tj'] * (1 - c['mj'] / 100) - c['CAj'] if corroded else c['tj']
    twc = c['tc'] * (1 - c['mc'] / 100) - c['CAc'] if corroded else c['tc']
    a, b, nu, q = (c['Dj'] - twj) / 2, (c['Dc'] - twc) / 2, c['nu'], c['Pj']
    ln = math.log
    # Roark plate constants at r = a and load terms for load radius r0.
    C5 = (1 - (b / a) ** 2) / 2
    C6 = b / (4 * a) * ((b / a) ** 2 - 1 + 2 * ln(a / b))
    C8 = ((1 + nu) + (1 - nu) * (b / a) ** 2) / 2
    C9 = b / a * ((1 + nu) / 2 * ln(a / b) + (1 - nu) / 4 * (1 - (b / a) ** 2))

    def L6(r0): return r0 / (4 * a) * ((r0 / a) ** 2 - 1 + 2 * ln(a / r0))
    def L9(r0): return r0 / a * ((1 + nu) / 2 * ln(a / r0) + (1 - nu) / 4 * (1 - (r0 / a) ** 2))
    def L14(r0): return (1 - (r0 / a) ** 4 - 4 * (r0 / a) ** 2 * ln(a / r0)) / 16
    def L17(r0): return (1 - (1 - nu) / 4 * (1 - (r0 / a) ** 4) - (r0 / a) ** 2 * (1 + (1 + nu) * ln(a / r0))) / 4

    wb, wa = F / (2 * PI * b), F / (2 * PI * a)
    m = {}
    m['mrb1f'] = wb * a * L6(b) / C5
    m['mra1f'] = -wb * a * (L9(b) - C8 * L6(b) / C5)
    m['mrb1j'] = -wa * a / C5 * (a * C6 / b - L6(a))
    m['mra1j'] = wa * a * (C8 / C5 * (L6(a) - a * C6 / b) + a * C9 / b - L9(a))
    m['mrb2f'] = q * a * a * L14(b) / C5
    m['mra2f'] = -q * a * a * (L17(b) - C8 * L14(b) / C5)
    m['mrb2j'] = -q * a * a / C5 * (C6 * (a * a - b * b) / (2 * a * b) - L14(b))
    Qb = q * (a * a - b * b) / (2 * b)
    m['mra2j'] = m['mrb2j'] * C8 + Qb * a * C9 - q * a * a * L17(b)
    k = 'j' if F >= 0 else 'f'
    s = {n: 6 * v / t ** 2 for n, v in m.items()}
    # The annulus pressure pushes the plate; both walls hold it, in a share
    # their axial stiffness sets. 2f puts the whole reaction on the jacket
    # (outer edge fixed), 2j on the core (inner edge fixed); any other share
    # is 2f plus a line load carrying part of it across, so by superposition
    # each edge moment lies between those of 2f and 2j. The larger of the two
    # at each edge bounds it, whichever way the lock-in force acts.
    def worse(f, j): return f if abs(f) > abs(j) else j
    pa, pb = worse(s['mra2f'], s['mra2j']), worse(s['mrb2f'], s['mrb2j'])
    out = (s['mra1' + k], s['mrb1' + k], pa, pb,
           abs(s['mra1' + k]) + abs(pa), abs(s['mrb1' + k]) + abs(pb))
    aux = dict(wb=wb, wa=wa, C5=C5, C6=C6, C8=C8, C9=C9, L6b=L6(b), L9b=L9(b), L6a=L6(a), L9a=L9(a),
               L14=L14(b), L17=L17(b), **m)
    return out, aux


def work(name, c, si):
    L = 1 if si else 25.4
    D = 1 if si else 16.01846
    S = 1 if si else 0.006894745
    N = 1 if si else 4.448
    FT = 1 if si else 3.28083
    WG = 1 if si else 0.671962
    cap = {}
    s1 = stage1(c)
    cap['Label14'] = fmt(s1['Ij'] / L ** 4, '0.000000e+00')
    cap['Label15'] = fmt(s1['Ic'] / L ** 4, '0.000000e+00')
    cap['Label16'] = fmt(s1['I'] / L ** 4, '0.000000e+00')
    cap['Label18'] = fmt(s1['teq'] / L, '#.000')
    cap['Label23'] = fmt(s1['Aj'] / L ** 2, '#.0')
    cap['Label24'] = fmt(s1['Ac'] / L ** 2, '#.0')
    cap['Label27'] = fmt(s1['Ains'] / L ** 2, '#.0')
    cap['Label28'] = fmt(s1['Aclad'] / L ** 2, '#.0')
    cap['Label32'] = fmt(s1['W'] * WG, '#.00')
    cap['Label34'] = fmt(s1['req'] / D, '#.00')
    cap['Label45'] = fmt(s1['Dj'] / L, '#.000')
    if 'Tj' in c:
        s2 = stage2(c)
        cor, new = s2['sec']['cor'], s2['sec']['new']
        cap['Label56'] = fmt(s2['ej'], '#0.00000')
        cap['Label57'] = fmt(s2['ec'], '#0.00000')
        cap['Label58'] = fmt(s2['tjm'] / L, '#0.000')
        cap['Label59'] = fmt(s2['tcm'] / L, '#0.000')
        cap['Label60'] = fmt(cor['Aj'] / L ** 2, '#0.0')
        cap['Label61'] = fmt(cor['Ac'] / L ** 2, '#0.0')
        cap['Label62'] = fmt(new['Aj'] / L ** 2, '#0.0')
        cap['Label63'] = fmt(new['Ac'] / L ** 2, '#0.0')
        cap['Label72'] = fmt(cor['Ij'] / L ** 4, '0.0000E+00')
        cap['Label73'] = fmt(new['Ij'] / L ** 4, '0.0000E+00')
        cap['Label74'] = fmt(cor['Ic'] / L ** 4, '0.0000E+00')
        cap['Label75'] = fmt(new['Ic'] / L ** 4, '0.0000E+00')
        cap['Label76'] = fmt(cor['F'] / N, '0.0000E+00')
        cap['Label77'] = fmt(new['F'] / N, '0.0000E+00')
        cap['Label78'] = fmt(cor['sj'] / S, '0.0000E+00')
        cap['Label79'] = fmt(cor['sc'] / S, '0.0000E+00')
        cap['Label91'] = fmt(new['sj'] / S, '0.0000E+00')
        cap['Label92'] = fmt(new['sc'] / S, '0.0000E+00')
        cap['Label163'] = fmt(s2['scp'] / S, '0.0000E+00')
        cap['Label164'] = fmt(s2['sjp'] / S, '0.0000E+00')
        cap['Label165'] = fmt(s2['scomb_j'] / S, '0.0000E+00')
        cap['Label166'] = fmt(s2['scomb_c'] / S, '0.0000E+00')

        def buck(sec, jacket):
            F = sec['F']
            if F == 0:
                return 'no axial load'
            if (F > 0) == jacket:
                return fmt((sec['Lj'] if jacket else sec['Lc']) * FT, '#0.000')
            return 'in tension'
        cap['Label93'] = buck(cor, True)
        cap['Label94'] = buck(new, True)
        cap['Label95'] = buck(cor, False)
        cap['Label96'] = buck(new, False)
        cap['coredirnew'] = 'core out new' if new['F'] < 0 else 'core in new'
        cap['coredircor'] = 'core out cor' if cor['F'] < 0 else 'core in cor'
        if 'tp' in c:
            for cond, labels in ((False, ('143', '144', '147', '148', '151', '152')),
                                 (True, ('145', '146', '149', '150', '153', '154'))):
                out, aux = plate(c, (cor if cond else new)['F'], cond)
                for lab, v in zip(labels, out):
                    cap['Label' + lab] = fmt(v / S, '#.000')
            for lab, key, pat in (('21', 'wb', '#.0'), ('22', 'wa', '#.0'), ('29', 'C5', '#.00000'),
                                  ('30', 'C6', '#.00000'), ('35', 'C8', '#.00000'), ('36', 'C9', '#.00000'),
                                  ('37', 'L6b', '#.00000'), ('38', 'L9b', '#.00000'), ('39', 'mra1f', '#0.0'),
                                  ('47', 'mrb1f', '#0.0'), ('116', 'L6a', '#0.00000'), ('117', 'L9a', '#0.00000'),
                                  ('88', 'mra1j', '#0.0'), ('89', 'mrb1j', '#0.0'), ('106', 'mra2f', '#0.0'),
                                  ('107', 'mrb2f', '#0.0'), ('112', 'L14', '0.0000E+00'),
                                  ('113', 'L17', '#0.000000'), ('110', 'mra2j', '0.0000E+00'),
                                  ('111', 'mrb2j', '0.0000E+00')):
                cap['Label' + lab] = fmt(aux[key], pat)
    return cap


FIELDS = [('Dj', 'jdoin'), ('Dc', 'cdoin'), ('tj', 'jthkin'), ('tc', 'cthkin'), ('ti', 'ithkin'),
          ('tk', 'clthkin'), ('rj', 'jdenin'), ('rc', 'cdenin'), ('ri', 'idenin'), ('rk', 'cldenin'),
          ('rja', 'jcondenin'), ('rca', 'ccondenin'), ('Ej', 'emodjin'), ('Ec', 'emodcin'), ('Pj', 'presinj'),
          ('Pc', 'presinc'), ('CAj', 'cajin'), ('CAc', 'cacin'), ('mj', 'toljin'), ('mc', 'tolcin'),
          ('Tj', 'tempjin'), ('Tc', 'tempcin'), ('aj', 'exratejin'), ('ac', 'exratecin'), ('Ta', 'ambtempin'),
          ('tp', 'plthkin'), ('nu', 'Poisin'), ('CAp', 'plcain')]


def to_work(entered, si):
    """Entered values to mm, kg/m3, MPa, deg C."""
    c = dict(entered)
    L = 1 if si else 25.4
    for k in ('Dj', 'tj', 'Dc', 'tc', 'ti', 'tk', 'CAj', 'CAc', 'tp', 'CAp'):
        if k in c:
            c[k] *= L
    for k in ('rj', 'rc', 'ri', 'rk', 'rja', 'rca'):
        c[k] *= 1 if si else 16.01846
    for k in ('Tj', 'Tc', 'Ta'):
        if k in c and not si:
            c[k] = (c[k] - 32) / 1.8
    for k in ('aj', 'ac'):
        if k in c and not si:
            c[k] *= 1.8            # per deg F -> per deg C
    for k in ('Ej', 'Ec'):
        if k in c and not si:
            c[k] *= 0.006894745
    for k in ('Pj', 'Pc'):
        if k in c:
            c[k] = c[k] * 0.1 if si else c[k] / 145.038   # bar or psi -> MPa
    return c


GOLDEN = dict(Dj=219.1, tj=8.18, Dc=168.3, tc=7.11, ti=50, tk=0.8, rj=7850, rc=7850, ri=130, rk=2700,
              rja=5, rca=900, Tj=180, Tc=150, Ta=20, aj=1.212e-5, ac=1.18715e-5, Ej=193000, Ec=195000,
              CAj=1.5, CAc=3.0, mj=12.5, mc=12.5, Pj=10, Pc=16, tp=16, nu=0.3, CAp=1.5)
EXAMPLE = dict(Dj=610, tj=9.525, Dc=508, tc=9.271, ti=100, tk=6, rj=7850, rc=8200, ri=150, rk=8000,
               rja=200, rca=1790, Tj=200, Tc=150, Ta=20, aj=0.000013, ac=0.000013, Ej=200000, Ec=200000,
               CAj=1.5, CAc=3, mj=12.5, mc=12.5, Pj=10, Pc=20, tp=20, nu=0.3, CAp=3)
CASES = [
    ('GoldenSi', True, GOLDEN),
    ('WorkedExampleSi', True, EXAMPLE),
    ('CoreMillTolerance10', True, dict(EXAMPLE, mc=10)),
    ('TemperaturesExchanged', True, dict(EXAMPLE, Tj=150, Tc=200)),
    ('StiffnessExampleEnglish', False, dict(Dj=24, tj=0.375, rj=490, rja=12.5, Dc=20, tc=0.375, rc=512,
                                            rca=111.7, ti=4, ri=9.4, tk=0.25, rk=500)),
    ('GoldenEnglish', False, dict(Dj=8.625, tj=0.322, Dc=6.625, tc=0.28, ti=2, tk=0.032, rj=490, rc=490, ri=8,
                                  rk=168, rja=0.3, rca=56, Tj=356, Tc=302, Ta=68, aj=6.7e-6, ac=6.6e-6,
                                  Ej=28e6, Ec=28.3e6, CAj=0.06, CAc=0.12, mj=12.5, mc=12.5, Pj=145, Pc=232,
                                  tp=0.625, nu=0.3, CAp=0.06)),
]

out = ['// Generated by tests/modules/jacketed/hand/jacketed_cases.py from its hand calculations.',
       '#pragma once', '#include <vector>', '', 'namespace jackethand {',
       'struct Field { const char* name; double value; };',
       'struct Caption { const char* label; const char* text; };',
       'struct Case { const char* name; bool si; int stages; std::vector<Field> entry; std::vector<Caption> captions; };',
       '', 'inline std::vector<Case> cases() {', '  return {']
for name, si, entered in CASES:
    caps = work(name, to_work(entered, si), si)
    stages = 3 if 'tp' in entered else 2 if 'Tj' in entered else 1
    fields = ', '.join('{"%s", %r}' % (f, entered[k]) for k, f in FIELDS if k in entered)
    out.append('    {"%s", %s, %d, {%s},' % (name, 'true' if si else 'false', stages, fields))
    out.append('     {' + ',\n      '.join('{"%s", "%s"}' % kv for kv in caps.items()) + '}},')
out += ['  };', '}', '}  // namespace jackethand', '']
path = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'jacketed_hand_expected.h')
open(path, 'w').write('\n'.join(out))
print('wrote', os.path.normpath(path), 'with', len(CASES), 'cases')
