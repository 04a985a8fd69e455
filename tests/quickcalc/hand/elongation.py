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

# Hoop stress at the limit of the range table's stresses (2000 MPa): a plastic
# modulus of 100 MPa, 1000 x 1 mm, 40 bar = 4 MPa, inside basis (d = 998 mm):
# hoop 998 x 4 / 2 = 1996 MPa passes; strain 0.29 x 1996 / 100 = 5.7884,
# 578840 mm per 100 m (eleven characters: shown as 5.79e+05).
case("SI hoop 1996 MPa", 1000, 1, 100, 0.21, 4.0, True, 100000)
# 1e-300 mm wall: hoop 323.9 x 10 / 2e-300 = 1.6e303 MPa, past 2000 MPa.
print("hoop of a 1e-300 mm wall:", 323.9 * 10 / (2 * 1e-300), "MPa")
