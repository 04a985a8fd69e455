#!/usr/bin/env python3
"""Hand check of the skirt average temperature: x = h K / sqrt(t) (mm), at
least 120; Tavg = Tamb + 83.6 (Ttop - Tamb) / (15.5 + x), deg C. Then the
carbon steel strain from B31.3 Table C-1 (100 F 0.23, 125 F 0.42; 50 F -0.14,
70 F 0) and the net expansion of the skirt height."""
import math

def tavg(Tamb, Ttop, h, t, K, english=False):
    if english:
        Tamb, Ttop, h, t = (Tamb - 32) / 1.8, (Ttop - 32) / 1.8, h * 25.4, t * 25.4
    x = max(h * K / math.sqrt(t), 120)
    T = Tamb + 83.6 * (Ttop - Tamb) / (15.5 + x)
    return x, (T * 1.8 + 32 if english else T)

for name, args in [("20/400 2500x12 bare", (20, 400, 2500, 12, 1.6)),
                   ("20/400 2500x12 firebrick", (20, 400, 2500, 12, 1.0)),
                   ("21/343 1800x16 firebrick", (21, 343, 1800, 16, 1.0)),
                   ("21/343 1800x16 bare", (21, 343, 1800, 16, 1.6)),
                   ("21/343 200x16 firebrick", (21, 343, 200, 16, 1.0))]:
    x, T = tavg(*args)
    print(f"{name}: x {x:.2f} Tavg {T:.1f}")
x, T = tavg(70, 650, 70.866, 0.63, 1.0, True)
print(f"English 70/650 F 70.866x0.63 in firebrick: x {x:.2f} Tavg {T:.1f}")

# Bare skirt: 20 C base, 47.1 C (as shown) design, carbon steel.
bF, dF = 20 * 1.8 + 32, 47.1 * 1.8 + 32
eb = 0 - (0 - -0.14) * (70 - bF) / 20
ed = 0.42 - (0.42 - 0.23) * (125 - dF) / 25
D = ed - eb  # unrounded: the lookup's captions round, its strain does not
strain = D / 1200
print(f"strain {strain:.4e} net over 2500 mm {strain * 2500:.2f}")

# An arctic ambient: the skirt's average lies the same fraction of the way
# from the ambient to the top as at 20 C (83.6 / (15.5 + x)).
for name, args in [("-20/400 2500x12 bare", (-20, 400, 2500, 12, 1.6)),
                   ("-45/150 2500x12 firebrick", (-45, 150, 2500, 12, 1.0))]:
    x, T = tavg(*args)
    print(f"{name}: x {x:.2f} Tavg {T:.1f}")
x, T = tavg(-40, 650, 70.866, 0.63, 1.0, True)
print(f"English -40/650 F 70.866x0.63 in firebrick: x {x:.2f} Tavg {T:.1f}")
