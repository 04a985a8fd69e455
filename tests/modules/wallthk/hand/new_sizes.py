# The sizes the size table gained (NPS 1/8, 1/4, 3/8, 1-1/4, 2-1/2, 3-1/2),
# worked by hand: ASME B31.3 para 304.1.2 eq. (3a), t = P D / (2 (S E W + P Y)),
# with D the outside diameter of ASME B36.10M Table 1; tm = (t + c) / (1 - tol/100);
# the nearest wall: the thinnest B36.10M / B36.19M wall >= tm.
# Walls (in.) and names from B36.10M-2004 Table 1 (Sch 10 ... XXS) and
# B36.19M-2004 Table 1 (5S ... 80S).
from fmt import f3, MM, PSI_BAR, PSI_MPA

OD = {0.125: 0.405, 0.25: 0.540, 0.375: 0.675, 0.5: 0.840, 0.75: 1.050, 1: 1.315, 1.25: 1.660,
      1.5: 1.900, 2: 2.375, 2.5: 2.875, 3: 3.500, 3.5: 4.000, 4: 4.500}
WALLS = {
    0.125: [(0.049, ' Sch 10s'), (0.057, ' Sch 30'), (0.068, ' Sch 40s/STD'), (0.095, ' Sch 80s/XS')],
    0.25: [(0.065, ' Sch 10s'), (0.073, ' Sch 30'), (0.088, ' Sch 40s/STD'), (0.119, ' Sch 80s/XS')],
    0.375: [(0.065, ' Sch 10s'), (0.073, ' Sch 30'), (0.091, ' Sch 40s/STD'), (0.126, ' Sch 80s/XS')],
    0.5: [(0.065, ' Sch 5s'), (0.083, ' Sch 10s'), (0.095, ' 0.095'), (0.109, ' Sch 40s/STD'),
          (0.147, ' Sch 80s/XS'), (0.188, ' 0.188'), (0.294, ' XXS')],
    0.75: [(0.065, ' Sch 5s'), (0.083, ' Sch 10s'), (0.095, ' 0.095'), (0.113, ' Sch 40s/STD'),
           (0.154, ' Sch 80s/XS'), (0.219, ' 0.219'), (0.308, ' XXS')],
    1: [(0.065, ' Sch 5s'), (0.109, ' Sch 10s'), (0.133, ' Sch 40(s)'), (0.179, ' Sch 80(s)'),
        (0.250, ' Sch 160'), (0.358, ' XXS')],
    1.25: [(0.065, 'Sch 5s'), (0.109, 'Sch 10s'), (0.117, 'Sch 30'), (0.140, 'Sch 40(s)'), (0.191, 'Sch 80(s)'),
           (0.250, 'Sch 160'), (0.382, 'XXS')],
    1.5: [(0.065, 'Sch 5s'), (0.109, 'Sch 10s'), (0.145, 'Sch 40(s)'), (0.200, 'Sch 80(s)'), (0.281, 'Sch 160'),
          (0.400, 'XXS')],
    2: [(0.065, 'Sch 5s'), (0.083, '0.083 in.'), (0.109, 'Sch 10s'), (0.125, '0.125 in.'), (0.141, '0.141 in.'),
        (0.154, 'Sch 40(s)'), (0.172, '0.172 in.'), (0.188, '0.188 in.'), (0.218, 'Sch 80(s)'),
        (0.250, '0.250 in.'), (0.281, '0.281 in.'), (0.344, 'Sch 160'), (0.436, 'XXS')],
    2.5: [(0.083, 'Sch 5s'), (0.120, 'Sch 10s'), (0.188, 'Sch 30'), (0.203, 'Sch 40(s)'), (0.276, 'Sch 80(s)'),
          (0.375, 'Sch 160'), (0.552, 'XXS')],
    3: [(0.083, 'Sch 5s'), (0.109, '0.109 in.'), (0.120, 'Sch 10s'), (0.125, '0.125 in.'), (0.141, '0.141 in.'),
        (0.156, '0.156 in.'), (0.172, '0.172 in.'), (0.188, '0.188 in.'), (0.216, 'Sch 40(s)'),
        (0.250, '0.250 in.'), (0.281, '0.281 in.'), (0.300, 'Sch 80(s)'), (0.438, 'Sch 160'), (0.600, 'XXS')],
    3.5: [(0.083, 'Sch 5s'), (0.120, 'Sch 10s'), (0.188, 'Sch 30'), (0.226, 'Sch 40(s)'), (0.318, 'Sch 80(s)')],
    4: [(0.083, 'Sch 5s'), (0.109, '0.109 in.'), (0.120, 'Sch 10s'), (0.125, '0.125 in.'), (0.141, '0.141 in.'),
        (0.156, '0.156 in.'), (0.172, '0.172 in.'), (0.188, '0.188 in.'), (0.203, '0.203 in.'),
        (0.219, '0.219 in.'), (0.237, 'Sch 40(s)'), (0.250, '0.250 in.'), (0.281, '0.281 in.'),
        (0.312, '0.312 in.'), (0.337, 'Sch 80(s)'), (0.438, 'Sch 120'), (0.531, 'Sch 160'), (0.674, 'XXS')],
}


def thk(P, D, S, E, W, Y):
    return P * D / (2 * (S * E * W + P * Y))


def row(nps, P, S, E, c, tol, lenf):
    t = thk(P, OD[nps], S, E, 1, 0.4)
    m = (t + c) / (1 - tol / 100.0)
    w = next((x for x in WALLS[nps] if x[0] >= m), None)
    wall = (f3(w[0] * lenf), w[1]) if w else ('none', 'no match')
    return t, m, wall


# The case of the report: SI, P 40 bar G, S 137.9 MPa, E 0.85, W 1, Y 0.4,
# c 3 mm, tol 12.5 %; the diameter cell in inches.
P, S, c = 40 * PSI_BAR, 137.9 * PSI_MPA, 3 / MM
print('B31.3 SI, 40 bar, S 137.9 MPa, E 0.85, W 1, Y 0.4, c 3 mm, tol 12.5: NPS | t | tm | wall | name')
for nps in (2.5, 1.25):
    t, m, w = row(nps, P, S, 0.85, c, 12.5, MM)
    print('  %s (OD %s in. = %.1f mm): %s | %s | %s | %s' % (nps, OD[nps], OD[nps] * MM, f3(t * MM), f3(m * MM),
                                                             w[0], w[1]))
# The number taken as its own outside diameter, as before the sizes were added.
for nps in (2.5, 1.25):
    t_as_od = thk(P, nps, S, 0.85, 1, 0.4)
    t = thk(P, OD[nps], S, 0.85, 1, 0.4)
    print('  %s taken as OD: t %s mm, %.0f %% thin' % (nps, f3(t_as_od * MM), 100 * (1 - t_as_od / t)))
# A number that is no size: 2.7 in. taken as the outside diameter.
t = thk(P, 2.7, S, 0.85, 1, 0.4)
m = (t + c) / 0.875
print('  2.7 in. as OD: %s | %s | none | No match' % (f3(t * MM), f3(m * MM)))

# A run of sizes over every new row: NPS 1/8 to NPS 4 (indices 1 to 13),
# English: P 1500 psi, S 15000 psi, E 1, c 0.0625 in., tol 12.5 %.
print('B31.3 run 1/8 .. 4, English: P 1500, S 15000, E W 1, Y 0.4, c 0.0625, tol 12.5: NPS | t | tm | wall | name')
for nps in sorted(OD):
    t, m, w = row(nps, 1500, 15000, 1, 0.0625, 12.5, 1)
    print('  %s | %s | %s | %s | %s' % (('%g' % nps), f3(t), f3(m), w[0], w[1]))
