# Emits tests/flange/flange_hand_expected.h from the worked cases, and prints
# every intermediate for the test comments.
import sys
from cases import narrow, fullface

BASE = dict(A=23.0, Bu=12.0, C=20.0, g0=0.5, g1=1.0, h=2.5, t=2.75, FD=15.0, c=0.0625, w=0.0, Gr=0.0,
            Go=14.5, Gi=13.0, m=3.0, y=10000.0, Sa=25000.0, Sb=25000.0, Sfa=20000.0, Sfo=17500.0, P=300.0,
            Mext_lbft=5000.0, Fext=2000.0, n=16, ar=0.728, db=1.125, D=1.25, E=27.9e6, Ec=29.4e6, Eb=30.0e6,
            load='w', ext=False)

CASES = [
    ('GoldenWeldNeck', 'wn', 'narrow', dict()),
    ('ThinWeldNeck', 'wn', 'narrow', dict(t=2.5, h=3.0)),
    ('SlipOn', 'so', 'narrow', dict(Bu=12.75, g0=0.375, g1=0.75, h=1.25, t=2.75, c=0.0625, load='c', ext=True)),
    ('FlatPlate', 'flat', 'narrow', dict(A=21.0, Bu=12.0, C=18.5, Go=15.0, Gi=13.0, h=0, g0=0, g1=0, t=2.5,
                                         Mext_lbft=2000.0, Fext=-500.0, n=12, ar=0.551, db=1.0, P=150.0)),
    # NPS 8 class 300 slip-on as the B16.5 hand-over fills it (t = 1.62 - 0.06,
    # h = 2.44 - 1.62, g1 = (10.25 - 8.72)/2, g0 = g1 - 0.12278 h), spiral wound
    # 9.19 x 10.38, 20 bar, pressure only, ca 0.125 in.: corroded, the bolt-up
    # ST passes 20000 psi.
    ('CorrodedSlipOn', 'so', 'narrow', dict(A=15.0, Bu=8.72, C=13.0, g1=0.765, g0=0.765 - 0.12278 * 0.82, h=0.82,
                                            t=1.56, FD=10.62, c=0.125, Go=10.38, Gi=9.19, m=3.0, y=10000.0,
                                            Sfa=20000.0, Sfo=20000.0, P=20 * 14.5038, Mext_lbft=0.0, Fext=0.0,
                                            n=12, ar=0.419, db=0.875, D=1.0, E=29e6, Ec=29e6, load='p')),
    # The flat plate thinner (t 2.2) with Sfa 25000: stresses pass, the
    # gasket-seating rigidity index is above 1 while the operating one is not.
    ('FlatPlateSeating', 'flat', 'narrow', dict(A=21.0, Bu=12.0, C=18.5, Go=15.0, Gi=13.0, h=0, g0=0, g1=0, t=2.2,
                                                Sfa=25000.0, Mext_lbft=2000.0, Fext=-500.0, n=12, ar=0.551, db=1.0,
                                                P=150.0)),
    # The golden weld neck on 8 bolts with the bolt spacing correction: the
    # spacing 7.854 in. exceeds 2a + 6t/(m + 0.5) = 6.964 in., every stress
    # stays far below its allowable.
    ('SpacingOnlyFails', 'wn', 'narrow', dict(n=8, bsc=True)),
    # The golden weld neck at the edge of its bolt-up (SH + ST)/2 = 17096.7387 psi:
    # against Sfa 17095 it is 0.0102 % over, shows "100." and fails; against
    # 17096.739 (a hair above the stress) it shows "100." and passes.
    ('EdgeOverByAHundredth', 'wn', 'narrow', dict(Sfa=17095.0)),
    ('EdgeAtTheAllowable', 'wn', 'narrow', dict(Sfa=17096.739)),
    # Signed loads as a stress program gives them. The golden weld neck with
    # the moment of the other sign: the same flange (the moment's size).
    ('GoldenMomentOtherSign', 'wn', 'narrow', dict(Mext_lbft=-5000.0)),
    # At 1100 psi with a compression of 150,000 lbf: Pe = 16 (60000)/(pi G^3)
    # - 4 (150000)/(pi G^2) = -876.164 psi outweighs the moment, and the
    # design pressure stays at P, 1100 psi (not 223.8): the operating stresses
    # of the pressure alone, over their allowables.
    ('CompressionOutweighs', 'wn', 'narrow', dict(P=1100.0, Fext=-150000.0)),
    ('FullFaceCompressionOutweighs', 'wn', 'full', dict(A=23.0, C=20.0, Go=23.0, Gi=12.25, P=100.0, m=0.5, y=0.0,
                                                        Mext_lbft=-1000.0, Fext=-20000.0, t=2.0)),
    ('FullFaceWeldNeck', 'wn', 'full', dict(A=23.0, C=20.0, Go=23.0, Gi=12.25, P=100.0, m=0.5, y=0.0,
                                            Mext_lbft=1000.0, Fext=0.0, t=2.0)),
    ('FullFaceSlipOn', 'so', 'full', dict(A=23.0, Bu=12.75, g0=0.375, g1=0.75, h=1.25, C=20.0, Go=23.0, Gi=12.75,
                                          P=100.0, m=0.5, y=0.0, Mext_lbft=1000.0, Fext=0.0, t=2.0, c=0.0625)),
    ('FullFaceFlatPlate', 'flat', 'full', dict(A=23.0, Bu=12.0, h=0.0, g0=0.0, g1=0.0, C=20.0, Go=23.0, Gi=12.0,
                                               P=100.0, m=0.5, y=0.0, Mext_lbft=1000.0, Fext=0.0, t=2.5)),
]

TO_CELL = [('Texta', 'A', 'L'), ('Textb', 'Bu', 'L'), ('Textc', 'C', 'L'), ('Textg0', 'g0', 'L'), ('Textg1', 'g1', 'L'),
           ('Texth', 'h', 'L'), ('Textt', 't', 'L'), ('Textfd', 'FD', 'L'), ('Textca', 'c', 'L'), ('Textw', 'w', 'L'),
           ('Textg', 'Gr', 'L'), ('Textm', 'm', '1'), ('Texty', 'y', 'S'), ('textbc', 'Sa', 'S'), ('Textbh', 'Sb', 'S'),
           ('Textfc', 'Sfa', 'S'), ('Textfh', 'Sfo', 'S'), ('Textp', 'P', 'P'), ('Textmo', 'Mext_lbft', 'M'),
           ('Textfo', 'Fext', 'F'), ('Textnb', 'n', '1'), ('Textba', 'ar', 'A'), ('Textbd', 'db', 'L'), ('Textbhd', 'D', 'L'),
           ('Textgdo', 'Go', 'L'), ('Textgdi', 'Gi', 'L'), ('Texte', 'E', 'E'), ('Textec', 'Ec', 'E'), ('Texteb', 'Eb', 'E')]


def cell_value(x, key, kind, si):
    v = x[key]
    if not si:
        return v / 1e6 if kind == 'E' else v
    return {'L': v * 25.4, 'S': v / 145.038, 'P': v / 14.5038, 'M': v * 12 / 8850.732, 'F': v * 4.448 / 1000,
            'A': v * 645.16, 'E': v / 145.038e3, '1': v}[kind]


def main():
    out = ['// Generated by tests/flange/hand/gen.py from the hand calculations of cases.py.',
          '#pragma once', '#include <vector>', '', 'namespace hand {',
          'struct Cell { const char* name; double value; };',
          'struct Expect { char win; const char* label; const char* text; bool red; };',
          'struct Case { const char* name; const char* type; bool fullFace; bool si; char load; bool ext;',
          '  std::vector<Cell> cells; std::vector<Expect> captions; bool pass; bool warning;',
          '  bool spacingCorrection = false; };', '',
          'inline std::vector<Case> cases() {', '  return {']
    for name, typ, kind, over in CASES:
        x = dict(BASE)
        x.update(over)
        x['type'] = typ
        for si in (False, True):
            iv = {}
            cap, red, ok, warn = (narrow if kind == 'narrow' else fullface)(x, si, iv)
            if not si:
                print('==', name, 'pass' if ok else 'FAIL', 'warn' if warn else '')
                print('  ' + ', '.join('%s=%.6g' % kv for kv in iv.items()))
            cells = ', '.join('{"%s", %.17g}' % (cn, cell_value(x, k, kd, si)) for cn, k, kd in TO_CELL)
            caps = ',\n     '.join('{\'%s\', "%s", "%s", %s}' % (w[1], l, t, 'true' if l in red else 'false')
                                   for (w, l), t in cap.items())
            out.append('    {"%s%s", "%s", %s, %s, \'%s\', %s, {%s},\n     {%s}, %s, %s, %s},' % (
                name, 'SI' if si else '', typ, 'true' if kind == 'full' else 'false', 'true' if si else 'false',
                x['load'], 'true' if x.get('ext') else 'false', cells, caps, 'true' if ok else 'false',
                'true' if warn else 'false', 'true' if x.get('bsc') else 'false'))
    out += ['  };', '}', '}  // namespace hand', '']
    open(sys.argv[1], 'w').write('\n'.join(out))



if __name__ == '__main__':
    main()
