# Creep-range allowables and the same typed ten times over, by hand.
# B31.3 304.1.2 eq. (3a): t = P D / (2 (S E W + P Y)); B31.1 104.2.1 for a
# bend's intrados: t = P D / (2 (S E / I + P Y)), I = (4 R/D - 1) / (4 R/D - 2).
from fmt import f3

# NPS 10 (OD 10.75 in. = 273.05 mm), 40 bar = 4 MPa, E 0.85, W 1, Y 0.4.
D = 10.75 * 25.4
for S in (60, 600):
    t = 4.0 * D / (2 * (S * 0.85 * 1 + 4.0 * 0.4))
    print('B31.3 NPS 10 SI, S', S, 'MPa: bare t', t, f3(t), 'mm')

# NPS 8 (OD 8.625 in.) elbow of R = 12 in., 900 psi, E 1, Y 0.4.
D, R = 8.625, 12.0
I = (4 * R / D - 1) / (4 * R / D - 2)
for S in (8700, 87000):
    t = 900 * D / (2 * (S * 1 / I + 900 * 0.4))
    print('B31.1 NPS 8 elbow, S', S, 'psi: I', I, 'intrados t', t, f3(t), 'in.')
