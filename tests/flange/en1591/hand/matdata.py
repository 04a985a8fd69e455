# Material data window: ASME B31.3 allowable stresses (psi) and moduli
# (10^6 psi) shown in MPa, worked by hand with 145.038 psi per MPa, stresses
# to two decimals and moduli to three.
PSI_PER_MPA = 145.038

def show(name, sc, sh, ec, eh):
    print(name, f"Sc={sc / PSI_PER_MPA:.2f} Sh={sh / PSI_PER_MPA:.2f} "
          f"Ec={ec * 1e6 / PSI_PER_MPA:.3f} Eh={eh * 1e6 / PSI_PER_MPA:.3f}")

# Flange: A350 LF1 at 100 deg C (Sc 20000, Sh 18228, Ec 29.5, Eh 28.74).
show("A350 LF1 100C", 20000, 18228, 29.5, 28.74)
# Flange: A182 S32760 at 300 deg C (Sc 36300, Sh 34000, Ec 28.5, Eh 26.268).
show("S32760 300C", 36300, 34000, 28.5, 26.268)
# Bolt: A193 B7 >=2.5in. <=4in. at 20 deg C (23000, 23000, 29.7, 29.7).
show("B7 20C", 23000, 23000, 29.7, 29.7)
# Bolt: A320 B8C at 20 deg C, its Eh one column further right (18880, 18880, 28.3, 28.3).
show("B8C 20C", 18880, 18880, 28.3, 28.3)
# Bolt: A193 B7 >=2.5in. <=4in. at 100 deg C (23000, 23000, 29.7, 28.94).
show("B7 100C", 23000, 23000, 29.7, 28.94)
