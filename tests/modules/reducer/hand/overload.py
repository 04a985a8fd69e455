# Two strongly over-stressed English reducers worked by hand from ASME VIII-2
# 4.3.3, 4.3.4 and 4.3.10: 60 in. to 42 in. over LC = 36 in., all walls
# 0.75 in. less 12.5 % and 0.125 in., Sh 24600 psi, at 3000 psi and at 6170 psi
# (and a milder overload at 1000 psi).
# Run: python3 overload.py -- prints the shown values (in., psi).
import math

pi = 3.1415927
D, Ds, LC, T, ca, tol = 60.0, 42.0, 36.0, 0.75, 0.125, 12.5
Sa, Sh, Ysa, Yst, UTSa, E = 26700.0, 24600.0, 38000.0, 32600.0, 70000.0, 1.0
t = T * (100 - tol) / 100 - ca                 # analysis wall, all three
d = D - 2 * t
alpha = math.atan((D - Ds) / 2 / LC)
for P in (1000.0, 3000.0, 6170.0):
    f = math.exp(P / (Sh * E)) - 1             # 4.3.3: t = D/2 (exp(P/SE) - 1)
    tLr = d / 2 * f
    tCr = d / (2 * math.cos(alpha)) * f         # 4.3.4
    A2 = D**2 - d**2
    sthm = P / (E * math.log((D / d - 1) * math.cos(alpha) + 1))   # 4.3.10 eq (4.3.12)
    ssm = P * d**2 / (A2 * math.cos(alpha)) / E                    # eq (4.3.13), no loads
    s3 = -P / 2
    s1, s2 = max(sthm, ssm), min(sthm, ssm)
    sig = math.sqrt((s1 - s2)**2 + (s2 - s3)**2 + (s3 - s1)**2) / math.sqrt(2)
    print("P %.0f: t %.5f d %.4f alpha %.3f deg" % (P, t, d, alpha * 360 / (2 * pi)))
    print("  tLreq %.3f tCreq %.3f (actual %.3f)" % (tLr, tCr, t))
    print("  sthm %.3f ssm %.3f sigma %.3f > Sh %.0f" % (sthm, ssm, sig, Sh))
