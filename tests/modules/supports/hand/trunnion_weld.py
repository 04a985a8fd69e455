# The fillet weld at a trunnion's root, worked by hand for what it carries.
#
# The weld is treated as a line round the trunnion's outside (Blodgett,
# Design of Welded Structures 7.4; Shigley Table 9-2, circular weld:
# Iu = pi r^3 with r the trunnion's outside radius, so the unit section
# modulus is Iu / r = pi r^2), of throat a = 0.7071 Lw (a 45 degree fillet).
# With a pad the weld joins the trunnion to the pad: the same line.
#   bending modulus        Zw  = pi r^2 a,   r = Dt / 2
#   bending stress         Sbw = Fs Lt / Zw,  Fs = (FL^2 + FC^2)^0.5
#   throat area            Asw = pi Dt a      (the line's length times a)
#   axial stress           Saw = FA / Asw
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
    r = Dt / 2
    Zw = pi * r * r * a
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
    print('%-46s Zw "%s"  Sbw %.2f  Swr "%s"  0.8 Sh %.2f  %s' % (
        name, pattern(c['Zw'] * mod, ' 0.### e+##'), c['Sbw'] * stress, pattern(c['Swr'] * stress, ' ####.##'),
        c['allow'] * stress, 'OVER' if c['over'] else 'ok'))


def eng(Dt, Lt, FL, FC, FA, Lw, Sh):
    return weld(Dt * MM, Lt * MM, FL * N, FC * N, FA * N, Lw * MM, Sh / PSI)


if __name__ == '__main__':
    # The small trunnions, where the ring on the throat's mid
    # radius, pi (r + a/2)^2 a, overstated the modulus by up to 27 %:
    # NPS 1 XXS (Dt 33.4) on NPS 4, Lt 300, 1,200 + 900 + 300 N, Lw 6, Sh 138:
    # 121.78 MPa against 110.4 (the ring gave 96.04);
    show('SI NPS 1 XXS, Lw 6', weld(33.4, 300.0, 1200.0, 900.0, 300.0, 6.0, 138.0), True)
    # NPS 3/4 XXS (Dt 1.05 in.) on 3.5 in., Lt 6, 285 + 180 + 30 lbf,
    # Lw 3/16 in., Sh 20,000: 17,701.76 psi against 16,000 (the ring gave
    # 13,977.65).
    show('English NPS 3/4 XXS, Lw 0.1875', eng(1.05, 6.0, 285.0, 180.0, 30.0, 0.1875, 20000.0), False)

    # A trunnion on an NPS 12 pipe, 600 mm long: Dt 168.3, FL 20 kN, FC 12 kN,
    # FA 4 kN, Sh 138. Sbt (100.51 MPa) passes Sh, but the weld does not up to
    # an 8 mm leg (112.81 against 110.4; the ring gave 105.71); 9 mm holds.
    for lw in (5.0, 7.0, 8.0, 9.0):
        show('SI Dt 168.3 Lt 600, Lw %g mm' % lw, weld(168.3, 600.0, 20000.0, 12000.0, 4000.0, lw, 138.0), True)

    # The SI golden case (Dt 114.3, Lt 250, 8 + 6 + 3 kN, Lw 6, Sh 120), with or
    # without its 6 mm pad: the same weld on the trunnion's outside.
    show('SI golden, Lw 6', weld(114.3, 250.0, 8000.0, 6000.0, 3000.0, 6.0, 120.0), True)

    # The English case (Dt 4.5, Lt 12 in., FL 2,000, FC 1,500, FA 800 lbf,
    # Sh 20,000 psi): the golden's 5/16 in. weld, a 1/4 in. weld, and the 1/4 in.
    # weld on a 20 in. trunnion, whose bending still passes Sh while its weld
    # does not.
    show('English golden, Lw 0.3125', eng(4.5, 12.0, 2000.0, 1500.0, 800.0, 0.3125, 20000.0), False)
    show('English, Lw 0.25', eng(4.5, 12.0, 2000.0, 1500.0, 800.0, 0.25, 20000.0), False)
    show('English, Lw 0.25, Lt 20', eng(4.5, 20.0, 2000.0, 1500.0, 800.0, 0.25, 20000.0), False)

    # FL = FC = 0: the weld carries FA alone, FA / Asw (Swr = Saw).
    show('SI golden, FL = FC = 0, FA 50 kN', weld(114.3, 250.0, 0.0, 0.0, 50000.0, 6.0, 120.0), True)
