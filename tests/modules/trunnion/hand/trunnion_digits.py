#!/usr/bin/env python3
"""Trunnion checks a hair past their allowables, worked by hand, and the digits
that must be shown so that a failure never stands beside equal numbers.

Stresses and allowables from trunnion_golden.py (NC-3652 eq. 8, NC-3653.1 eq. 9,
NC-3653.2 eq. 10/10a/11, Y-5410 (c), Y-5420 eq. 7/8, N-392-3 and TR-107453
indices on the minimum wall).  Y-5200 / TR-107453 7.1 ranges of beta and Tor.

Display rule of the result captions: "#0.000", the value rounded half away from
zero on its 15-significant-digit decimal form.  A check fails only when its
stress is strictly greater than its allowable; a range factor fails outside
its closed range.  Shown digits: three decimals, and more, one at a time, while
the shown pair does not read as its verdict and the box still holds the longer
text (14 characters in the check table, 13 in the weld rows and the limit
window); past that the failing value is shown one unit of the last place past
its limit.  Prints the captions the tests hard-code."""
import contextlib
import io
from decimal import Decimal, ROUND_HALF_UP

with contextlib.redirect_stdout(io.StringIO()):
    import trunnion_golden as g

TABLE, WELD, FACTOR = 14, 13, 13  # characters the boxes hold


def shown(v, d):
    """v with d decimals: half away from zero on the 15-significant-digit form."""
    return str(Decimal(format(v, ".14e")).quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_UP))


def pair(value, limit, widest, fails_above=True):
    """The value and limit captions of a check failing when value > limit
    (fails_above) or value < limit, both with the same decimals."""
    fails = value > limit if fails_above else value < limit
    d = 3
    while True:
        v, a = shown(value, d), shown(limit, d)
        reads = Decimal(v) > Decimal(a) if fails_above else Decimal(v) < Decimal(a)
        if reads == fails:
            return v, a, fails
        if len(shown(value, d + 1)) > widest or len(shown(limit, d + 1)) > widest:
            unit = Decimal(1).scaleb(-d)
            return str(Decimal(a) + unit if fails_above else Decimal(a) - unit), a, fails
        d += 1


def case1(Sh=130, Sy=220, D=273.1, tn=9.27, Dt=168.3, tt=3.40):
    # Golden case 1: pipe, SI, full penetration, defined moments, Normal.
    return g.trunnion("pipe", "full", "define", "A", D, tn, 1.5, 12.5, 20, 22, 138, Sh, Sy, 1.0,
                      Dt, tt, 138, Sh, Sy, 0, 0, 0,
                      {"s": (1500, 1000, 6000, 400, 300, 100), "o": (2000, 800, 1500, 600, 500, 100),
                       "e": (1500, 2500, 1000, 900, 1200, 200), "st": (0, 0, 0, 200, 150, 0),
                       "m": (4000, 3500, 8500, 1700, 1800, 400)})


def english(Sy):
    # An English case as typed: NPS 10 x 0.500 in. run pipe, 1/16 in. allowance,
    # 12.5 %, 300 / 320 psi, Sc 20000, Sh 18900 psi; NPS 6 Sch 40 trunnion
    # (6.625 x 0.280 in.); loads in lb and lb.ft; full penetration, Normal.
    return g.trunnion("pipe", "full", "define", "A", 10.75, 0.5, 0.0625, 12.5, 300, 320, 20000, 18900, Sy, 1.0,
                      6.625, 0.28, 20000, 18900, Sy, 0, 0, 0,
                      {"s": (300, 200, 1300, 300, 220, 70), "o": (450, 180, 340, 440, 370, 70),
                       "e": (340, 560, 220, 660, 880, 150), "st": (0, 0, 0, 150, 110, 0),
                       "m": (1800, 1600, 3800, 2500, 2700, 600)}, units="English")


def row(o, name):
    return next((s, a) for n, s, a in o["rows"] if n == name)


def say(title, o, name, widest):
    s, a = row(o, name)
    v, al, fails = pair(s, a, widest)
    print(f"{title}: {name} {s!r} against {a!r}: {'FAIL' if fails else 'OK'}, shown {v} / {al}")


# SI, SSL of case 1 = 74.71828425 MPa against 1.5 Sh.
say("A  SI, Sh 49.81218 (SSL a hair over 1.5 Sh)", case1(Sh=49.81218), "SSL", TABLE)
say("B  SI, Sh 49.81219 (SSL a hair under, equal shown)", case1(Sh=49.81219), "SSL", TABLE)
ssl = row(case1(), "SSL")[0]
say("B' SI, Sh = SSL / 1.5 (at it)", case1(Sh=ssl / 1.5), "SSL", TABLE)

# English: SNTS against 2 Sy.
snts = row(english(30000), "SNTS")[0]
print(f"   English SNTS {snts!r}, half of it {snts / 2!r}")
say("C  English, Sy 24505.5324", english(24505.5324), "SNTS", TABLE)
say("D  English, Sy 24505.532484526 (over by less than the box shows)", english(24505.532484526), "SNTS", TABLE)

# Fillet weld, case 2 (elbow, calculated moments, Upset) with W of Max Loading
# raised until Y-5420 eq. 7 stands a hair over 2 Sy = 440 MPa.
def elbow(wm):
    return g.elbow2(wm)


e2 = elbow(17000)
aw = e2["Aw"]
rest = row(e2, "Eq7")[0] - 17000 / aw
print(f"   case 2 Aw {aw!r}; eq. 7 without W {rest!r}; W for 440 MPa {(440 - rest) * aw!r}")
o = elbow(1011225.62)
say("E  SI fillet, W max 1011225.62", o, "Eq7", WELD)
say("E  SI fillet, W max 1011225.62", o, "Eq8", WELD)
print("   hidden rows failed:", [(n, pair(s, a, TABLE)[:2]) for n, s, a in o["rows"][:7] if s > a])

# Limit window (Y-5200: 0.3 <= beta <= 1.0, 0.2 <= Tor <= 1.0).
# F: case 1 on an NPS 6 Sch 40 run pipe (168.3 x 7.11 mm) with a trunnion of
# 168.30002 mm: beta a hair over 1.0.  G: case 1 with a trunnion wall of
# 1.32224 mm: Tor = tt / ptmin a hair under 0.2.
beta = 168.30002 / 168.3
ptmin = 7.11 * (100 - 12.5) / 100 - 1.5
print(f"F  beta {beta!r} (gamma {168.3 / 2 / ptmin!r}, Tor {3.40 / ptmin!r}): "
      f"shown {pair(beta, 1.0, FACTOR)[0]}, fails above 1.0")
tor = 1.32224 / (9.27 * (100 - 12.5) / 100 - 1.5)
print(f"G  Tor {tor!r}: shown {pair(tor, 0.2, FACTOR, fails_above=False)[0]}, fails below 0.2")
