#!/usr/bin/env python3
"""Hand check of the thermal expansion lookup, B31.3 Table C-1 carbon steel
(in. per 100 ft from 70 F). Points read from the table by hand:
50 F -0.14, 70 F 0, 375 F 2.48, 400 F 2.70, 475 F 3.39, 500 F 3.62,
-100 F -1.15, 200 F 0.99, 225 F 1.21, 350 F 2.26, 750 F 6.16, 775 F 6.43.
The strain, the expansion per 100 ft or 100 m and the rate
are worked from the unrounded interpolations, never from the digits shown."""
from decimal import Decimal, ROUND_HALF_UP

def rnd(x, places):
    return float(Decimal(repr(x)).quantize(Decimal(places), rounding=ROUND_HALF_UP))

def lin(t, t1, e1, t2, e2):
    return e2 - (e2 - e1) * (t2 - t) / (t2 - t1)

def case(name, base, design, si, bb, db):
    bF = base * 1.8 + 32 if si else base
    dF = design * 1.8 + 32 if si else design
    # Each value from the unrounded ones before it; only the captions round.
    rb = lin(bF, *bb)
    rd = lin(dF, *db)
    D = rd - rb
    strain = D / 1200
    net = strain * (100000 if si else 1200)
    dT = design - base
    rate = strain / dT
    # "0.####e+##": at most four decimals of the mantissa
    print(f"{name}: lookup F {dF:.3f}/{bF:.3f} result {rnd(rd, '0.001'):.3f} resultb {rnd(rb, '0.001'):.3f} "
          f"strain {strain:.4e} net {rnd(net, '0.0001'):.4f} rate {rate:.5e}")

case("SI 20->250", 20, 250, True, (50, -0.14, 70, 0.0), (475, 3.39, 500, 3.62))
case("SI 20->200", 20, 200, True, (50, -0.14, 70, 0.0), (375, 2.48, 400, 2.70))
case("EN 70->500", 70, 500, False, (70, 0.0, 100, 0.23), (500, 3.62, 525, 3.86))
case("EN 70->-100", 70, -100, False, (70, 0.0, 100, 0.23), (-100, -1.15, -75, -1.00))
# The companions' cases: the pipe loop and the jacket from 20 C.
case("SI 20->100", 20, 100, True, (50, -0.14, 70, 0.0), (200, 0.99, 225, 1.21))
case("SI 20->180", 20, 180, True, (50, -0.14, 70, 0.0), (350, 2.26, 375, 2.48))
case("SI 20->400", 20, 400, True, (50, -0.14, 70, 0.0), (750, 6.16, 775, 6.43))

# The deg C headings of a table's last row read that row (B31.3 Table C-1,
# from 20 C = 68 F between 50 F and 70 F): austenitic 1,500 F (816 C)
# 18.47, 50 F -0.21; 3.5 Ni 1,000 F (538 C) 8.41, 50 F -0.15; aluminium
# 600 F (316 C) 9.03, 50 F -0.28.
for name, top, at50 in (("austenitic 816 C", 18.47, -0.21), ("3.5 Ni 538 C", 8.41, -0.15),
                        ("aluminium 316 C", 9.03, -0.28)):
    at68 = lin(68, 50, at50, 70, 0.0)
    print(f"{name}: net {rnd((top - at68) / 1200 * 100000, '0.0001'):.4f} mm per 100 m")
