# Scale plot of a user stiffener: the larger of section height and widest
# element spans 3500 twips; rectangles stacked on a base line centred on
# y 2500, centred on x 2000; a 2 in. L-shaped scale bar at (140, 4800).
import math


def plot(els):
    """els: (x, y) in inches for the wall strip and areas 2-4."""
    xmax = max(x for x, _ in els)
    H = sum(y for _, y in els)
    s = 3500 / max(H, xmax)
    base = math.floor(H / 2 * s) + 2500
    rects, stack = [], 0
    for x, y in els:
        stack += y
        rects.append((2000 - math.floor(x / 2 * s), base - math.floor(stack * s),
                      math.floor(x * s), math.floor(y * s)))
    return s, base, rects


s, base, r = plot([(0, 0), (0.5, 4), (2, 1), (0, 0)])
print('excluded: s', s, 'base', base, 'rects', r)
l14 = r[1][1] + r[1][3] / 2 - 200
l15 = r[2][1] + r[2][3] / 3
print(' Label14', l14, 'Line10', (r[1][0] + r[1][2], r[1][1] + r[1][3] / 2), (3300, l14 + 120))
print(' Label15', l15, 'Line11', (r[2][0] + r[2][2], r[2][1] + r[2][3] / 2), (3300, l15 + 120))
print(' bar', (140 + 2 * s, 4800), (140, 4800 - 2 * s))

# Wall included: Do 24, t 0.375 -> strip 3.3 x 0.375; x2 0.5 y2 4; x3 3 y3 0.5.
x1 = 1.1 * math.sqrt(24 * 0.375)
s, base, r = plot([(x1, 0.375), (0.5, 4), (3, 0.5), (0, 0)])
print('included: s', s, 'base', base, 'rects', r)
l13 = r[0][1] + r[0][3] + 300
print(' Label13', l13, 'Line9', (r[0][0] + r[0][2] / 2, base - r[0][3]), (3300, l13 + 250))
