# Wind pressure on a pipe to EN 1991-1-4 with the UK National Annex altitude
# factor, worked by hand: c_alt (NA.2.5), vb = c_alt vb,map (4.1 with cdir =
# cseason = 1), vm = cr vb (4.3, c0 = 1), Iv = kIT I(z)flat, qp = (1 + 7 Iv)
# 1/2 rho vm^2 (4.8), qb = 1/2 rho vb^2, ce the larger of qp/qb and the one
# read from NA.7, v(ze) = sqrt(2 qp / rho), Re = b v / nu (7.28, b in mm),
# cf0 from Fig. 7.28 within its Reynolds range (1e5 to 1e7): the larger of
# the roughness expression 1.2 + 0.18 log10(10 k / b) / (1 + 0.4 log10(Re / 1e6))
# and the smooth cylinder's drag crisis 0.11 / (Re / 1e6)^1.4 held within 0.4
# and 1.2; below the range the figure's subcritical 1.2, above it the same
# expression at the actual Re (EN 1991-1-4 sets no upper limit on Re, and
# the expression rises with Re); k/b below the figure's smoothest curve
# (1e-5) reads that curve; we = qp(ze) cf0 with the end effect and pressure
# factors at 1.
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', '..', 'flange', 'hand'))
from vbformat import fmt  # noqa: E402

BASE = dict(vbmap=22, A=100, z=20, crz=1, Izflat=0.15, kIT=1, rho=1.226, cez=2,
            b=219.1, nu=0.000015, k=0.05)


def wind(p):
    if p['z'] <= 10:
        calt = 1 + 0.001 * p['A']
    else:
        calt = 1 + 0.001 * p['A'] * (10 / p['z']) ** 0.2
    vb = calt * p['vbmap']
    vm = p['crz'] * vb
    Iv = p['kIT'] * p['Izflat']
    qp = (1 + 7 * Iv) * 0.5 * p['rho'] * vm ** 2
    qb = 0.5 * p['rho'] * vb ** 2
    ce = max(qp / qb, p['cez'])
    qpze = qb * ce
    vze = math.sqrt(2 * qpze / p['rho'])
    Re = p['b'] * vze / (1000 * p['nu'])
    kb = max(p['k'] / p['b'], 1e-5)
    rough = lambda re: 1.2 + 0.18 * math.log10(10 * kb) / (1 + 0.4 * math.log10(re / 1e6))
    fig = lambda re: max(rough(re), min(max(0.11 / (re / 1e6) ** 1.4, 0.4), 1.2))
    cf0 = 1.2 if Re < 1e5 else fig(Re)
    raw = rough(Re) if abs(1 + 0.4 * math.log10(Re / 1e6)) > 1e-12 else float('nan')
    we = qpze * cf0
    return dict(held=fig(1e7), calt=calt, vb=vb, vm=vm, Iv=Iv, qp=qp, qb=qb, cecalc=qp / qb, ce=ce,
                qpze=qpze, vze=vze, Re=Re, cf0=cf0, we=we, fit=raw,
                captions=(fmt(qpze, '#.0'), fmt(vze, '#.000'), fmt(Re, '#.0'),
                          fmt(cf0, '#0.00000'), fmt(we, '#.00')))


if __name__ == '__main__':
    for name, over in (('ce2', {}), ('ce3.5', dict(cez=3.5)), ('z10', dict(z=10)),
                       ('z5', dict(z=5, A=250)),
                       # a bare 2 in. pipe (OD 60.3 mm) in a 10 m/s wind: below Fig. 7.28
                       ('bare2in', dict(b=60.3, vbmap=10)),
                       # a 4 m duct in a 31 m/s wind: above Fig. 7.28
                       ('duct4m', dict(b=4000, vbmap=31)),
                       # polished cladding (k 0.002 mm): the drag crisis floor 0.4 governs
                       ('polished', dict(k=0.002)),
                       # a smooth 100 mm pipe at Re about 1.5e5: the crisis curve at 1.2 governs
                       ('smooth100', dict(b=100, k=0.002, vbmap=10)),
                       # glass-smooth 1000 mm pipe (k 0.0015 mm, k/b 1.5e-6): the 1e-5 curve
                       ('glass1000', dict(b=1000, k=0.0015)),
                       # a plant at sea level (A 0: c_alt = 1), on the shore (distance 0, not in a formula)
                       ('sealevel', dict(A=0)),
                       # a site at 1,500 m, the top of the altitude band (c_alt = 1 + 0.001 A)
                       ('site1500', dict(A=1500)),
                       # a high cylindrical pier: b 4 m, smooth concrete k 0.2 mm (Table 7.13),
                       # Re 1.308e7 above Fig. 7.28: cf0 0.78928 at the actual Re; held at
                       # Re 1e7 it was 0.77558 (1.7 % low)
                       ('pier', dict(b=4000, k=0.2, vbmap=31.525))):
        p = dict(BASE, **over)
        o = wind(p)
        print(name, ' '.join('%s %.6f' % (k, o[k]) for k in
                             ('calt', 'vb', 'vm', 'Iv', 'qp', 'qb', 'cecalc', 'ce', 'qpze', 'vze', 'Re', 'fit', 'cf0', 'held', 'we')))
        print('   captions qpzf1 %s Label57 %s Label55 %s cfobox %s webox %s' % o['captions'])
    # the cf0 denominator 1 + 0.4 log10(Re/1e6) is zero at Re = 10^3.5
    print('Re at zero denominator', 10 ** 3.5)
