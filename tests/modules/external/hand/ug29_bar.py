# UG-29(a) for a ring bar short of, and one enough for, the inertia it
# needs. English, charts (CS-2), user section, pipe wall excluded: Do 30 in.,
# t 0.25 in., L 60 in., E 29e6 psi, T 300 F, P 2 psi, one bar x2 0.25 in. by
# y2 0.75 in. (short) or 0.85 in. (enough). B falls left of the CS-2 material
# line (its first point is B 250 at A 1.76e-5), so A = 2B/E (UG-29(a) step 5).
from handfmt import inertia_pair

Do, t, L, P, E = 30.0, 0.25, 60.0, 2.0, 29e6
for h in (0.75, 0.85):
    b = 0.25
    As = b * h
    Iavail = b * h ** 3 / 12                    # the bar about its own centroid
    B = 0.75 * P * Do / (t + As / L)            # UG-29(a) step 2
    A = 2 * B / E
    Ireq = Do ** 2 * L * (t + As / L) * A / 14  # UG-29(a), ring alone (Is)
    verdict = 'NOT Acceptable' if Ireq > Iavail else 'Acceptable'
    print('bar', b, 'x', h, 'B', B, 'A', A, 'Iavail', Iavail, 'Ireq', Ireq, 'shown', inertia_pair(Iavail, Ireq),
          verdict)
