# The clamp connector drawings of the golden joint worked by hand: the section
# plot's scale and stations, the quarter end view's half-chord hc of the lug
# top on the clamp's outside, and the lug detail's bolt-spacing range.
# Corroded hub as the calculation hands it over: B + 2 ca, g0 - ca, hn - ca.
# Drawing positions in twips of the 4695 x 4095 twip picture.
import math

ca = 0.0625
B = 5.625 + 2 * ca
g0 = 0.5 - ca
hn = 0.75 - ca
h, T, tg = 1.5, 1.25, 0.125
Ci, lc, Ct = 8.625, 0.5, 1.0
Cw, Lh, Bc, Bd = 3.5, 1.5, 7.25, 0.875

# Axial length: gasket gap plus two hubs with their pipe stubs (g0 long each).
L = tg + 2 * (g0 + h + hn + T)
# Radial extent: the outside of the clamp.
R = Ci / 2 + lc + Ct
Dmax = L if L > R else R
s = 3000 / Dmax              # twips per inch: Dmax spans 3000 twips
xL0 = (4695 - s * L) / 2     # drawing centred across the picture
y0 = 200 + s * R             # clamp outside 200 twips below the top
scale_left = 400 + 2 * s     # caption right of the 2 in. bar

hc = math.sqrt(R * R - Lh * Lh)
# La as the input window derives it, unrounded (its cell shows two decimals).
La = Bc - hc
ls_min = 2.2 * Bd
ls_max = Cw + 2 * La

print('L', L, 'R', R, 'maxdim1', Dmax)
print('s %.3f' % s, 'xL0 %.1f' % xL0, 'y0 %.1f' % y0, 'scalename1 left %.1f' % scale_left)
print('hc %.5f' % hc, 'Label64 %.2f' % hc, 'Label63 Bc - Bd', Bc - Bd)
print('La %.5f' % La, 'lsmin %.1f' % ls_min, 'lsmax %.1f' % ls_max, 'Cw + 2 La %.2f' % ls_max,
      'default Ls %.2f' % Cw)
# Ls table: Bd 0.875, Ls 1.5 is raised to 2.2 Bd; Cw 4, La 1, Ls 7 lowered to Cw + 2 La.
print('raised %.2f' % (2 * 1.1 * 0.875), 'lowered %.2f' % (4 + 2 * 1))
# SI: La in mm; the limits in mm to one.
La_mm = (Bc - hc) * 25.4
print('SI La %.4f' % La_mm, 'lsmin %.1f' % (2.2 * Bd * 25.4), 'lsmax %.1f' % (Cw * 25.4 + 2 * La_mm),
      'default Ls %.2f' % (Cw * 25.4))
