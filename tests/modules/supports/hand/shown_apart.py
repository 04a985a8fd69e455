# Checks that fail by less than the shown digits, worked by hand: the stress
# and its allowable (trunnion_golden.py, trunnion_weld.py, stack_golden.py),
# then the fewest decimals beyond the pattern's that show the stress above
# the allowable, both written with them (fmtpat.py), as the window must show
# them beside "exceeded". A failure no decimal that fits the box can show is
# written one unit of the last fitting place above the allowable.
import math
from fmtpat import pattern
from trunnion_golden import trunnion, eng_case
from trunnion_weld import weld
from stack_golden import stack

PSI = 145.038
V = ' ####.##'
S = ' 0.#### e+##'


def more(pat, extra):
    i = pat.index('.') + 1
    while i < len(pat) and pat[i] in '#0':
        i += 1
    return pat[:i] + '#' * extra + pat[i:]


def num(text):
    return float(text.replace(' ', '').replace('e', 'e'))


def last_place(shown, pat):
    i = pat.index('.') + 1
    places = 0
    while i < len(pat) and pat[i] in '#0':
        i += 1
        places += 1
    if 'e' in pat:
        return 10.0 ** (math.floor(math.log10(abs(shown))) - places)
    return 10.0 ** -places


def apart(values, allowed, pat, widest, most=6):
    """values: (stress, fails); the texts at the fewest decimals that show each
    failing stress's size above the allowable, within `widest` characters;
    where none does, the failing stress one unit of the last place above."""
    extra = 0
    while True:
        p = more(pat, extra)
        texts = [pattern(v, p) for v, _ in values]
        at = pattern(allowed, p)
        if all(abs(num(t)) > num(at) for t, (v, f) in zip(texts, values) if f):
            return extra, texts, at
        wider = more(pat, extra + 1)
        if extra == most or any(len(pattern(v, wider)) > widest for v in [v for v, _ in values] + [allowed]):
            break
        extra += 1
    a = num(at)
    bumped = [pattern(math.copysign(a + last_place(a, p), v), p) if f and not abs(num(t)) > a else t
              for t, (v, f) in zip(texts, values)]
    return extra, bumped, at


def show(name, values, allowed, pat, widest):
    extra, texts, at = apart(values, allowed, pat, widest)
    print('%-44s +%d places: %s against "%s"' % (name, extra, ', '.join('"%s"' % t for t in texts), at))


# The weld of the NPS 12 trunnion (trunnion_weld.py) with an 8.1747 mm leg:
# Swr 110.40070 against 0.8 Sh = 110.4; with 8.1748 mm, 110.39935 passes.
for lw in (8.1747, 8.1748):
    c = trunnion(323.85, 17.48, 1.5, 1.5, 138.0, 168.3, 7.11, 600.0, 20000.0, 12000.0, 4000.0, 0.0, lw)
    print('Lw %g: Sw %.9f  Swr %.9f  0.8 Sh %.1f' % (lw, c['Sw'], c['Swr'], c['Swa']))
    show('  weld group', [(c['Sw'], c['Sw'] > c['Swa']), (c['Swr'], c['Swr'] > c['Swa'])], c['Swa'], V, 11)

# The dummy leg's trunnion (trunnion_golden.py) with Sh 152.9662 MPa:
# Sbt + FA/At = 152.966286 over it.
c = trunnion(323.85, 10.31, 1.5, 1.0, 152.9662, 114.3, 6.02, 300.0, 16000.0, 12000.0, 80000.0, 12.0, 12.0)
print('Sh 152.9662: Sbt %.9f  St %.9f' % (c['Sbt'], c['St']))
show('  trunnion group', [(c['Sbt'], c['Sbt'] > c['Sh']), (c['St'], c['St'] > c['Sh'])], c['Sh'], V, 13)

# The English golden trunnion with Sh 15,951.2888 psi: SC + SA + |SCP|
# 23,926.93334 psi against 1.5 Sh = 23,926.9332; 15,951.2889 passes.
for sh in (15951.2888, 15951.2889):
    e = eng_case(10.75, 0.365, 0.0625, 300.0, sh, 4.5, 0.237, 12.0, 2000.0, 1500.0, 800.0, 0.25, 0.3125, 12.5, 12.5)
    print('Sh %.4f psi: SL+SA+SLP %.6f  SC+SA+SCP %.6f  SAL %.6f psi' % (
        sh, e['slcom'] * PSI, e['sccom'] * PSI, e['SAL'] * PSI))
    show('  local group', [(e['slcom'] * PSI, e['slcom'] > e['SAL']), (e['sccom'] * PSI, e['sccom'] > e['SAL'])],
         e['SAL'] * PSI, V, 15)

# The English riser (stack_golden.py, no rings) with Sy 162,234 psi: the
# hanger's bending 108,158.197 against 0.666667 Sy = 108,156.05 shows at five
# places; with Sy 162,237.2 (108,158.188) no place that fits shows it.
for sy in (162234.0, 162237.2):
    o = stack(12.75, 0.375, 0.0625, 12.5, 150, sy, 6, 10, 4, 20000)
    hang = o['raw'][0]
    allow = 0.666667 * sy
    print('Sy %.1f: hanger %s  allow %.6f' % (sy, ', '.join('%.6f' % x for x in hang), allow))
    show('  hanger group', [(x, abs(x) > allow) for x in hang], allow, S, 12)
