#!/usr/bin/env python3
"""Hand check of the range of the jacketed pipe's closure plate stresses.

Roark's Formulas for Stress and Strain, flat plates: the formulas assume a
thickness not more than about one-quarter of the least transverse dimension
(and a deflection not more than about half the thickness). The annular plate
spans the walls' mean radii: a = (Dj - twj) / 2, b = (Dc - twc) / 2, its
least transverse dimension a - b. Corroded: the walls lose mill tolerance and
corrosion (tw (100 - m) / 100 - CA), the plate its own allowance (tp - CAp).
Prints t / (a - b) of the new and corroded plate (3 decimals) and whether
each is past 0.25.
"""

LIMIT = 0.25


def ratios(Dj, tj, Dc, tc, mj, mc, CAj, CAc, tp, CAp):
    out = []
    for corroded in (False, True):
        twj = tj * (100 - mj) / 100 - CAj if corroded else tj
        twc = tc * (100 - mc) / 100 - CAc if corroded else tc
        a, b = (Dj - twj) / 2, (Dc - twc) / 2
        t = tp - CAp if corroded else tp
        out.append((t / (a - b), a - b))
    return out


GOLDEN = dict(Dj=219.1, tj=8.18, Dc=168.3, tc=7.11, mj=12.5, mc=12.5, CAj=1.5, CAc=3.0, tp=16, CAp=1.5)
# The English golden case in inches: a ratio has no unit.
ENGLISH = dict(Dj=8.625, tj=0.322, Dc=6.625, tc=0.28, mj=12.5, mc=12.5, CAj=0.06, CAc=0.12, tp=0.625, CAp=0.06)

if __name__ == "__main__":
    for name, c in (("golden SI", GOLDEN), ("golden English", ENGLISH),
                    ("SI tp 7 CAp 1.5", dict(GOLDEN, tp=7)),
                    ("SI tp 6.1 CAp 0", dict(GOLDEN, tp=6.1, CAp=0)),
                    ("SI tp 5 CAp 0", dict(GOLDEN, tp=5, CAp=0))):
        (rn, wn), (rc, wc) = ratios(**c)
        print("%-16s new t/(a-b) %.3f (a-b %.3f)%s, corroded %.3f (a-b %.3f)%s" %
              (name, rn, wn, " past" if rn > LIMIT else "", rc, wc, " past" if rc > LIMIT else ""))
