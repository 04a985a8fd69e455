# Matching blind thickness by PD 5500 3.5.5 (flat end bolted with a narrow-face
# gasket), worked from the clause independently of the C++ code. The design
# thickness is the larger of the operating and the bolting-up conditions:
#   operating  e = sqrt(0.3 G^2 p / f + 1.909 Wm1 hG / (f G))
#   bolting-up ea = sqrt(1.909 W hG / (fa G))
# plus the corrosion allowance; the groove (gasket term) thickness is the larger
# of ea and eg = sqrt(1.909 Wm1 hG / (f G)). Inches, psi, lbf.
import math
from vbformat import fmt


def pd5500(G, P, Samb, Soper, W, Wm1, hG, ca):
    e_op = math.sqrt(0.3 * G * G * P / Soper + 1.909 * Wm1 * hG / (Soper * G))
    ea = math.sqrt(1.909 * W * hG / (Samb * G))
    eg = math.sqrt(1.909 * Wm1 * hG / (Soper * G))
    return max(e_op, ea) + ca, max(ea, eg) + ca, e_op + ca


if __name__ == '__main__':
    # A low-pressure blind whose bolt-up load governs: G 10 in., 30 psi,
    # W 100000 lbf against Wm1 30000 lbf, hG 1.25 in., f 17500 psi both.
    for name, k in (('BoltUpGoverns', (10, 30, 17500, 17500, 100000, 30000, 1.25, 0)),
                    ('BoltUpGovernsCorroded', (10, 30, 17500, 17500, 100000, 30000, 1.25, 0.125))):
        t, tmin, top = pd5500(*k)
        print('%s: design %.6f (%s), groove %.6f (%s), operating alone %.6f (%s); SI %s %s' % (
            name, t, fmt(t, ' #.00'), tmin, fmt(tmin, ' #.00'), top, fmt(top, ' #.00'),
            fmt(t * 25.4, ' #.00'), fmt(tmin * 25.4, ' #.00')))
