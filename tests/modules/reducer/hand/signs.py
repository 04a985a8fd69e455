# The golden reducer R1 (r1.py: SI, 1524 to 1016 mm, 20 mm walls, 20 bar,
# MT 20,000 N.m) under signed axial forces, worked by hand from ASME VIII-2
# 4.3.10.2 and 4.4.12.3. The net moment's bending term is + on one face of
# the cone and - on the other: each face is weighed and the worse combined
# stress sigma taken (its sigma_sm shown); the axial compressive check weighs
# the face of the larger |sigma_sm|. Prints sigma_sm, sigma and its mark, the
# compressive check's sigma_sm against Fxa and its mark, in MPa.
import math

pi = 3.1415927
mm = 1 / 25.4; MPa = 145.038; N = 1 / 4.448; Nm = 8.85075; bar = 14.5038
D, TL, Ds, TS, TC, LC, ca = [v * mm for v in (1524, 20, 1016, 20, 20, 800, 3)]
tol = 12.5
P = 20 * bar
Eh, Sh, Yst = 186000 * MPa, 170 * MPa, 225 * MPa
E = 1.0
MT = 20000 * Nm

t = lambda T: T * (100 - tol) / 100 - ca
tL, tC = t(TL), t(TC)
d = D - 2 * tL
alpha = math.atan((D - Ds) / 2 / LC)
A2, A4 = D**2 - d**2, D**4 - d**4
sthm = P / (E * math.log((D / d - 1) * math.cos(alpha) + 1))
s3 = -P / 2

# 4.4.12.3: the cone as a cylinder of t = tC, Do = (d + 2 tC)/cos(alpha).
Do = (d + 2 * tC) / math.cos(alpha)
Fhe = 0.4 * Eh * tC / Do
r = Fhe / Yst
Fic = Yst if r >= 2.439 else (Fhe if r <= 0.552 else 0.7 * Yst * r**0.4)
FS = 1.667 if Fic >= Yst else (2.0 if Fic <= 0.55 * Yst else 2.407 - 0.741 * Fic / Yst)
Dot = Do / tC
Fxa = 0.5 * Yst / FS if Dot >= 600 else (Yst / FS if Dot <= 135 else 466 * Yst / (FS * (331 + Dot)))


def face(ssm, tau):
    root = math.sqrt((sthm - ssm)**2 + 4 * tau**2)
    s1, s2 = 0.5 * (sthm + ssm + root), 0.5 * (sthm + ssm - root)
    return ssm, math.sqrt((s1 - s2)**2 + (s2 - s3)**2 + (s3 - s1)**2) / math.sqrt(2)


def case(FLN, MLNm):
    FL, ML = FLN * N, MLNm * Nm
    membrane = (P * d**2 / (A2 * math.cos(alpha)) + 4 * FL / (pi * A2 * math.cos(alpha))) / E
    bending = 32 * ML * D / (pi * A4 * math.cos(alpha)) / E
    tau = 32 * ML * D / (pi * A4) * math.tan(alpha) + 16 * MT * D / (pi * A4)
    tensile, compressed = face(membrane + bending, tau), face(membrane - bending, tau)
    ssm, sigma = compressed if compressed[1] > tensile[1] else tensile
    axial = compressed[0] if abs(compressed[0]) > abs(tensile[0]) else tensile[0]
    print('FL %9.0f N  ML %8.0f N.m  sigma_sm %8.3f  sigma %8.3f %-4s  compressive sigma_sm %8.3f Fxa %.3f %s' % (
        FLN, MLNm, ssm / MPa, sigma / MPa, 'OK' if sigma <= Sh else 'FAIL', axial / MPa, Fxa / MPa,
        'OK' if abs(axial) <= abs(Fxa) else 'FAIL'))


if __name__ == '__main__':
    # The golden force of either sign; 4 MN either way under 2 MN.m (in
    # compression the compressed face's sigma is over Sh, the tensile face's
    # 106.8 MPa is not); 12 MN of compression under 0.5 MN.m (the compressed
    # face's -149.948 MPa is over Fxa, the tensile face's -109.1 is not).
    for FLN, MLNm in ((-50000, 100000), (50000, 100000), (4.0e6, 2.0e6), (-4.0e6, 2.0e6), (-1.2e7, 5.0e5)):
        case(FLN, MLNm)
