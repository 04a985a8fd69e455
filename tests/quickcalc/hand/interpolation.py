#!/usr/bin/env python3
"""Hand check of the linear interpolation: B31.3 Table A-1, A106 Gr. B,
SE 16.5 ksi at 700 F and 13.0 ksi at 750 F, wanted at 730 F."""
x, x1, x2, y1, y2 = 730, 700, 750, 16.5, 13.0
y = y1 + (y2 - y1) * (x - x1) / (x2 - x1)
print(f"SE at 730 F = {y:.3f} ksi")  # 14.400

# Signed arguments and values (temperatures below 0, contractions): the same
# straight line through (x1, y1) and (x2, y2), whichever way each is signed.
for x, x1, x2, y1, y2 in ((-5, -10, 2, 3, -9), (-30, -50, 0, -0.84, -0.46), (10, 20, -20, -4, 4)):
    print(f"x {x} between ({x1}, {y1}) and ({x2}, {y2}): y = {y1 + (y2 - y1) * (x - x1) / (x2 - x1):.3f}")
