#!/usr/bin/env python3
"""Hand check of the pressure elongation, e = (P d / 2 t E)(1/2 - nu),
longitudinal stress P d / 4t less Poisson on the hoop stress P d / 2t."""

def case(name, Do, t, E, nu, P, inside, per100):
    d = Do - 2 * t if inside else Do
    e = (P * d / (2 * t * E)) * (0.5 - nu)
    print(f"{name}: d {d:.2f} mm strain {e:.6e} elongation {e * per100:.3f}")

# 323.9 x 9.53 mm, 200000 MPa, 0.3, 100 bar = 10 MPa, inside basis, per 100 m in mm
case("SI 323.9", 323.9, 9.53, 200000, 0.3, 10.0, True, 100000)
# 1219 x 35 mm, 500 bar = 50 MPa
case("SI 1219 inside", 1219, 35, 200000, 0.3, 50.0, True, 100000)
case("SI 1219 outside", 1219, 35, 200000, 0.3, 50.0, False, 100000)
# English: 47.992 in x 1.37795 in, 29.0076e6 psi, 7251.9 psi, per 100 ft in inches
# (in inches throughout: the strain is dimensionless)
case("EN inside", 47.992, 1.37795, 29.0076e6, 0.3, 7251.9, True, 1200)
case("EN outside", 47.992, 1.37795, 29.0076e6, 0.3, 7251.9, False, 1200)

# Hoop stress at the limit of the range table's stresses (1300 MPa, Alloy
# 718's 185 ksi tensile the top): a plastic modulus of 100 MPa, 1000 x 1 mm,
# 26 bar = 2.6 MPa, inside basis (d = 998 mm): hoop 998 x 2.6 / 2 = 1297.4 MPa
# passes; strain 0.29 x 1297.4 / 100 = 3.76246, 376246 mm per 100 m (eleven
# characters: shown as 3.76e+05). At 26.1 bar the hoop is 1302.4 MPa: refused.
case("SI hoop 1297 MPa", 1000, 1, 100, 0.21, 2.6, True, 100000)
print("hoop at 26.1 bar:", 998 * 2.61 / 2, "MPa")
# The same at E = 250 MPa (the band's floor for plastic pipe): 1.50498, 150498 mm.
case("SI hoop 1297 MPa, E 250", 1000, 1, 250, 0.21, 2.6, True, 100000)
# Thin wall: 1002 x 1 mm, 25 bar: strain 0.00125 (five decimals above 0.001).
case("SI thin wall", 1002, 1, 200000, 0.3, 2.5, True, 100000)
# 1e-300 mm wall: hoop 323.9 x 10 / 2e-300 = 1.6e303 MPa, past 1300 MPa.
print("hoop of a 1e-300 mm wall:", 323.9 * 10 / (2 * 1e-300), "MPa")
# 1300 MPa in psi (145.038 psi per MPa): 188549.4, printed 188549.
print("1300 MPa =", 1300 * 145.038, "psi")
