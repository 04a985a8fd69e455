# The fillet weld at a trunnion's root, worked by hand for what it carries.
#
# The weld is a ring of throat a = 0.7071 Lw (a 45 degree fillet) standing on
# the trunnion's outside (with a pad it joins the trunnion to the pad: the
# same ring). Treated as a thin ring on the throat's mean radius
# rm = Dt/2 + a/2 (Blodgett, Design of Welded Structures 7.4):
#   bending modulus        Zw  = pi rm^2 a
#   bending stress         Sbw = Fs Lt / Zw,  Fs = (FL^2 + FC^2)^0.5
#   axial stress           Saw = FA / Asw,    Asw = pi Dt a (the window's area)
#   shear stress           Sw  = Fs / Asw
#   resultant              Swr = ((Sbw + Saw)^2 + Sw^2)^0.5   <= 0.8 Sh
# Bending and the axial load are normal to the throat and add at the outer
# fibre; the shear lies across them. SI in mm, N, MPa; English typed in in.,
# lbf, psi and shown in in3 and psi (25.4, 4.448, 145.038 as the window).
import math
from fmtpat import pattern

pi = 3.141592654
MM, N, PSI = 25.4, 4.448, 145.038


def weld(Dt, Lt, FL, FC, FA, Lw, Sh):
    a = 0.7071 * Lw
    rm = Dt / 2 + a / 2
    Zw = pi * rm * rm * a
    Fs = math.hypot(FL, FC)
    Asw = pi * Dt * a
    Sbw = Fs * Lt / Zw
    Saw = FA / Asw
    Sw = Fs / Asw
    Swr = math.hypot(Sbw + Saw, Sw)
    return dict(Zw=Zw, Sbw=Sbw, Saw=Saw, Sw=Sw, Swr=Swr, allow=0.8 * Sh, over=Swr > 0.8 * Sh)


def show(name, c, si):
    mod = 1 if si else 1 / MM ** 3
    stress = 1 if si else PSI
    print('%-40s Zw "%s"  Sbw %.2f  Swr "%s"  0.8 Sh %.2f  %s' % (
        name, pattern(c['Zw'] * mod, ' 0.### e+##'), c['Sbw'] * stress, pattern(c['Swr'] * stress, ' ####.##'),
        c['allow'] * stress, 'OVER' if c['over'] else 'ok'))


# A trunnion on an NPS 12 pipe, 600 mm long: Dt 168.3, FL 20 kN, FC 12 kN,
# FA 4 kN, Sh 138. Sbt (100.51 MPa) passes Sh, but the weld does not:
# Zw = 81,991 mm3 at Lw 5, bending 170.7 MPa alone.
for lw in (5.0, 7.0, 8.0):
    show('SI Dt 168.3 Lt 600, Lw %g mm' % lw, weld(168.3, 600.0, 20000.0, 12000.0, 4000.0, lw, 138.0), True)

# The SI golden case (Dt 114.3, Lt 250, 8 + 6 + 3 kN, Lw 6, Sh 120), with or
# without its 6 mm pad: the same weld on the trunnion's outside.
show('SI golden, Lw 6', weld(114.3, 250.0, 8000.0, 6000.0, 3000.0, 6.0, 120.0), True)


def eng(Dt, Lt, FL, FC, FA, Lw, Sh):
    return weld(Dt * MM, Lt * MM, FL * N, FC * N, FA * N, Lw * MM, Sh / PSI)


# The English case (Dt 4.5, Lt 12 in., FL 2,000, FC 1,500, FA 800 lbf,
# Sh 20,000 psi): the golden's 5/16 in. weld, a 1/4 in. weld (about 10 ksi
# against 16 ksi), and the 1/4 in. weld on a 20 in. trunnion, whose bending
# (Sbt 17.4 ksi) still passes Sh while its weld does not.
show('English golden, Lw 0.3125', eng(4.5, 12.0, 2000.0, 1500.0, 800.0, 0.3125, 20000.0), False)
show('English, Lw 0.25', eng(4.5, 12.0, 2000.0, 1500.0, 800.0, 0.25, 20000.0), False)
show('English, Lw 0.25, Lt 20', eng(4.5, 20.0, 2000.0, 1500.0, 800.0, 0.25, 20000.0), False)

# FL = FC = 0: the weld carries FA alone, FA / Asw (Swr = Saw).
show('SI golden, FL = FC = 0, FA 50 kN', weld(114.3, 250.0, 0.0, 0.0, 50000.0, 6.0, 120.0), True)
