# Equivalent modulus of a pipe with an internal concrete lining, worked by hand
# from ACI 318 (Ec = 33 wc^1.5 sqrt(f'c), psi, wc in lb/ft3) and the composite
# bending stiffness EI = Ep Ip + Ec Ir, so Eq = Ep + Ec Ir / Ip.
# Each case is worked in its own units (SI in mm and MPa); only the ACI
# relation itself needs lb/ft3 and psi. Prints the five captions as shown:
# Ip, Ir (4 decimals, scientific), Ec, Eq (5 decimals, scientific), Eq/Ep.
import math

PSI_PER_MPA = 145.038
KGM3_PER_LBFT3 = 16.01846


def inertia(do, di):
    return math.pi / 64.0 * (do ** 4 - di ** 4)


def aci_ec_psi(w_lbft3, fc_psi):
    return 33.0 * w_lbft3 ** 1.5 * math.sqrt(fc_psi)


def case(name, do, wall, ep, lining, ec):
    bore = do - 2 * wall           # lining outside diameter
    lining_bore = bore - 2 * lining
    ip = inertia(do, bore)
    ir = inertia(bore, lining_bore)
    eq = ep + ec * ir / ip
    print('%s: Ip %.4E  Ir %.4E  Er %.5E  Eq %.5E  ratio %.2f' % (name, ip, ir, ec, eq, eq / ep))


# English: 10 in. NPS (10.75 x 0.365 in.), Ep 29.5e6 psi, 2 in. lining of
# 125 lb/ft3 and 700 psi.
case('English', 10.75, 0.365, 29.5e6, 2.0, aci_ec_psi(125.0, 700.0))

# SI: the same pipe in mm, Ep 203000 MPa, 50.8 mm lining of 2002 kg/m3 and
# 4.826 MPa; Ec through the ACI relation and back to MPa.
ec_mpa = aci_ec_psi(2002.0 / KGM3_PER_LBFT3, 4.826 * PSI_PER_MPA) / PSI_PER_MPA
case('SI', 273.05, 9.271, 203000.0, 50.8, ec_mpa)
