# Golden case R1 worked by hand from ASME VIII-2 4.3 (conical transitions) and
# 4.4.12.3 (cone in axial compression): SI input, converted to in / psi / lbf.
# Run: python3 r1.py [TC_mm]  -- prints the shown values (mm, MPa, N, N.m).
#      python3 r1.py english96  -- an English reducer, 96 in. to 72 in. (walls
#      0.75 in., LC 40 in., c 0.125 in., no mill tolerance, 150 psi inside and
#      5 psi outside, FL 20,000 lbf, ML 50,000 lb.ft) with Sh typed
#      15573.95228 psi: its largest local membrane stress is a hair over Sh
#      (values in in. and psi; "over Sh" prints the excess).
import csv, math, os, sys

english = len(sys.argv) > 1 and sys.argv[1] == "english96"
pi = 3.1415927
if english:
    mm = MPa = N = bar = 1.0; Nm = 12.0     # shown in in., psi, lbf; lb.ft -> lb.in
    D, TL, Ds, TS, TC, LC, ca = 96.0, 0.75, 72.0, 0.75, 0.75, 40.0, 0.125
    tol = 0.0
    P, Pext = 150.0, 5.0
    Eh, Sa, Sh, Ysa, Yst, UTSa = 27000000.0, 20000.0, 15573.95228, 30000.0, 26000.0, 60000.0
    E, nu = 1.0, 0.3
    FL, ML, MT = 20000.0, 50000 * Nm, 0.0
else:
    TCmm = float(sys.argv[1]) if len(sys.argv) > 1 else 20.0
    mm = 1 / 25.4; MPa = 145.038; N = 1 / 4.448; Nm = 8.85075; bar = 14.5038
    D, TL, Ds, TS, TC, LC, ca = [v * mm for v in (1524, 20, 1016, 20, TCmm, 800, 3)]
    tol = 12.5
    P, Pext = 20 * bar, 1 * bar
    Eh, Sa, Sh, Ysa, Yst, UTSa = [v * MPa for v in (186000, 184, 170, 260, 225, 485)]
    E, nu = 1.0, 0.3
    FL, ML, MT = -50000 * N, 100000 * Nm, 20000 * Nm

# 5.5.6.1(d): SPS = max(3S, 2Sy) with S the average of Sa and Sh; 3S only when Ysa/UTSa > 0.7
c1 = 1.5 * (Sa + Sh)
sPs = c1 if Ysa / UTSa > 0.7 else max(c1, Ysa + Yst)
t = lambda T: T * (100 - tol) / 100 - ca
tL, tS, tC = t(TL), t(TS), t(TC)
f = math.exp(P / (Sh * E)) - 1            # 4.3.3: t = D/2 (exp(P/SE) - 1)
d = D - 2 * tL
tLr = d / 2 * f
tSr = (Ds - 2 * tS) / 2 * f           # small end on its corroded, minimum-wall bore too
alpha = math.atan((D - Ds) / 2 / LC)
adeg = alpha * 360 / (2 * pi)
tCr = d / (2 * math.cos(alpha)) * f     # 4.3.4
A2, A4 = D**2 - d**2, D**4 - d**4
sthm = P / (E * math.log((D / d - 1) * math.cos(alpha) + 1))
# 4.3.10.2: the bending term of the net moment is + on one face and - on the
# other; each face is weighed and the worse taken (here, with FL in
# compression, the compressed face: sigma 95.604 MPa against 95.495 on the
# tensile face). The axial compressive check weighs the face of the larger
# |sigma_sm| (the tensile face while the membrane is in tension).
membrane = (P * d**2 / (A2 * math.cos(alpha)) + 4 * FL / (pi * A2 * math.cos(alpha))) / E
bending = 32 * ML * D / (pi * A4 * math.cos(alpha)) / E
tau = 32 * ML * D / (pi * A4) * math.tan(alpha) + 16 * MT * D / (pi * A4)
s3 = -P / 2
def face(ssm):
    r = math.sqrt((sthm - ssm)**2 + 4 * tau**2)
    s1, s2 = 0.5 * (sthm + ssm + r), 0.5 * (sthm + ssm - r)
    return ssm, s1, s2, math.sqrt((s1 - s2)**2 + (s2 - s3)**2 + (s3 - s1)**2) / math.sqrt(2)
tensile, compressed = face(membrane + bending), face(membrane - bending)
ssm, s1, s2, sig = compressed if compressed[3] > tensile[3] else tensile
ssm_axial = compressed[0] if abs(compressed[0]) > abs(tensile[0]) else tensile[0]
RL, RS = D / 2 - tL, Ds / 2 - tS
Lcmin = 2 * math.sqrt(RL * tC / math.cos(alpha)) + 1.4 * math.sqrt(RS * tC / math.cos(alpha))
print("sPs %.3f tL %.3f tS %.3f tC %.3f" % (sPs / MPa, tL / mm, tS / mm, tC / mm))
print("req %.3f %.3f %.3f alpha %.3f" % (tLr / mm, tSr / mm, tCr / mm, adeg))
print("sthm %.3f ssm %.3f tau %.3f sigma %.3f Sh %.3f" % (sthm / MPa, ssm / MPa, tau / MPa, sig / MPa, Sh / MPa))
print("Lcmin %.3f LC %.3f RL/tL %.3f tC/tL %.3f RS/tS %.3f" % (Lcmin / mm, LC / mm, RL / tL, tC / tL, RS / tS))

# Coefficients (Tables 4.3.3-4.3.6) from the data file, n sets 1.00..2.00
here = os.path.dirname(os.path.abspath(__file__))
csvp = os.path.join(here, "../../../../data/conical-reducer/reducer_coefficients.csv")
co = {}
for row in csv.DictReader(open(csvp)):
    if row["value"] != "EMPTY":
        co[(row["table"], float(row["n"]), row["list"], int(row["coefficient"][1:]))] = float(row["value"])
def coef(tab, lst, n, k):
    sets = [1.0, 1.25, 1.5, 1.75, 2.0]
    for s in sets:
        if abs(n - s) <= 1e-9: return co.get((tab, s, lst, k))
    lo, hi = (1.0, 1.25) if n <= 1.25 else (1.25, 1.5) if n <= 1.5 else (1.5, 1.75) if n <= 1.75 else (1.75, 2.0)
    a, b = co.get((tab, lo, lst, k)), co.get((tab, hi, lst, k))
    if a is None or b is None: return None
    return b - (hi - n) * (b - a) / (hi - lo)
def C(tab, lst, n, m):
    v = [coef(tab, lst, n, k) for k in range(1, m + 1)]
    return None if None in v else [None] + v
cubic = lambda c, x, y: (c[1] + c[2]*x + c[3]*y + c[4]*x*x + c[5]*y*y + c[6]*x*y + c[7]*x**3
                         + c[8]*y**3 + c[9]*x*y*y + c[10]*x*x*y)
rat = lambda c, x, y: ((c[1] + c[3]*x + c[5]*y + c[7]*x*x + c[9]*y*y + c[11]*x*y)
                       / (1 + c[2]*x + c[4]*y + c[6]*x*x + c[8]*y*y + c[10]*x*y))
B = math.tan(alpha)
XLp, XLn = FL / (2*pi*RL) + ML / (pi*RL**2), FL / (2*pi*RL) - ML / (pi*RL**2)
XL = XLp if abs(XLp) >= abs(XLn) else XLn
XSp, XSn = FL / (2*pi*RS) + ML / (pi*RS**2), FL / (2*pi*RS) - ML / (pi*RS**2)
XS = XSp if abs(XSp) >= abs(XSn) else XSn
nL, HL = tC / tL, math.sqrt(RL / tL)
nS, HS = tC / tS, math.sqrt(RS / tS)
res = {}
c = C("4.3.3", "moment", nL, 10); c2 = C("4.3.3", "shear", nL, 10)
if c and c2:
    res["LMP"] = -math.exp(cubic(c, math.log(HL), math.log(B))); res["LQP"] = -math.exp(cubic(c2, math.log(HL), math.log(B)))
c = C("4.3.4", "moment", nL, 11); c2 = C("4.3.4", "shear", nL, 11)
if c and c2:
    res["LMX"] = -math.exp(rat(c, math.log(HL**2), math.log(adeg))); res["LQX"] = -math.exp(rat(c2, math.log(HL**2), math.log(adeg)))
c = C("4.3.5", "moment", nS, 10); c2 = C("4.3.5", "shear", nS, 11)
if c and c2:
    res["SMP"] = math.exp(cubic(c, math.log(HS**2), math.log(adeg))); res["SQP"] = rat(c2, HS**2, adeg)
c = C("4.3.6", "moment", nS, 11); c2 = C("4.3.6", "shear", nS, 10)
if c and c2:
    res["SMX"] = rat(c, HS, B); res["SQX"] = cubic(c2, math.log(HS), math.log(B))
print("nL %.3f nS %.3f" % (nL, nS))
for k in ("LMP", "LQP", "LMX", "LQX", "SMP", "SQP", "SMX", "SQX"):
    if k in res:
        v = res[k]                          # M_sN, Q_N: dimensionless
        print("%s %.3f" % (k, v))
    else:
        print("%s blank" % k)

# Local stresses, 4.3.3 / 4.3.4 junction equations, large-end cylinder, internal pass
def cyl(Pp, t, R, X, MP, QP, MX, QX, s):
    MsP = Pp * t*t * MP; Q_P = Pp * t * QP
    out = {}
    for case, x in (("pos", X), ("neg", -X)):
        Ms = MsP + x * t * MX; Q = Q_P + x * QX
        b = (3 * (1 - nu*nu) / (R*R*t*t))**0.25
        Ns = Pp * R / 2 + x; Nth = Pp * R + 2 * b * R * (-Ms * b + s * Q)
        out[case] = dict(sm=Ns/t, sb=6*Ms/(t*t), thm=Nth/t, thb=6*nu*Ms/(t*t), Ms=Ms, Q=Q, Ns=Ns, MsP=MsP, MX=x*t*MX)
    return out
def cone(Pp, R, cy, s):
    out = {}
    for case in ("pos", "neg"):
        v = cy[case]; Mcs = v["Ms"]
        Qc = v["Q"] * math.cos(alpha) + v["Ns"] * math.sin(alpha)
        Rc = R / math.cos(alpha); b = (3 * (1 - nu*nu) / (Rc*Rc*tC*tC))**0.25
        Ncs = v["Ns"] * math.cos(alpha) - v["Q"] * math.sin(alpha)
        Nct = Pp * R / math.cos(alpha) + 2 * b * Rc * (-Mcs * b - s * Qc)
        out[case] = dict(sm=Ncs/tC, sb=6*Mcs/(tC*tC), thm=Nct/tC, thb=6*nu*Mcs/(tC*tC))
    return out
rows = [("sigma sm pos", lambda v: v["pos"]["sm"]), ("sigma sm neg", lambda v: v["neg"]["sm"]),
        ("sigma theta m pos", lambda v: v["pos"]["thm"]), ("sigma theta m neg", lambda v: v["neg"]["thm"]),
        ("sigma sb pos + sigma sm pos", lambda v: v["pos"]["sb"] + v["pos"]["sm"]),
        ("sigma sb pos - sigma sm pos", lambda v: v["pos"]["sb"] - v["pos"]["sm"]),
        ("sigma sb neg + sigma sm neg", lambda v: v["neg"]["sb"] + v["neg"]["sm"]),
        ("sigma sb neg - sigma sm neg", lambda v: v["neg"]["sb"] - v["neg"]["sm"]),
        ("sigma theta b pos + sigma theta m pos", lambda v: v["pos"]["thb"] + v["pos"]["thm"]),
        ("sigma theta b pos - sigma theta m pos", lambda v: v["pos"]["thb"] - v["pos"]["thm"]),
        ("sigma theta b neg + sigma theta m neg", lambda v: v["neg"]["thb"] + v["neg"]["thm"]),
        ("sigma theta b neg - sigma theta m neg", lambda v: v["neg"]["thb"] - v["neg"]["thm"])]
if len(res) == 8:
    for name, Pp in (("internal", P), ("external", -Pext)):
        lc = cyl(Pp, tL, RL, XL, res["LMP"], res["LQP"], res["LMX"], res["LQX"], 1)
        lo = cone(Pp, RL, lc, 1)
        sc = cyl(Pp, tS, RS, XS, res["SMP"], res["SQP"], res["SMX"], res["SQX"], -1)
        so = cone(Pp, RS, sc, -1)
        print(name)
        for cap, fn in rows:
            print("  %-40s %10.3f %10.3f %10.3f %10.3f" % (cap, fn(lc)/MPa, fn(lo)/MPa, fn(sc)/MPa, fn(so)/MPa))
        # The membrane rows (the first four) are held to Sh.
        top = max(abs(fn(v)) for _, fn in rows[:4] for v in (lc, lo, sc, so))
        print("  largest membrane %.9f over Sh by %.3g" % (top / MPa, (top - Sh) / MPa))

# 4.4.12.3 cone as a cylinder: t = tC, Do = (d + 2 tC)/cos a
Sy = Yst
Do = (d + 2*tC) / math.cos(alpha)
Fhe = 0.4 * Eh * tC / Do
r = Fhe / Sy
Fic = Sy if r >= 2.439 else (Fhe if r <= 0.552 else 0.7 * Sy * r**0.4)
FS = 1.667 if Fic >= Sy else (2.0 if Fic <= 0.55 * Sy else 2.407 - 0.741 * Fic / Sy)
Dot = Do / tC
Fxa = 0.5 * Sy / FS if Dot >= 600 else (Sy / FS if Dot <= 135 else 466 * Sy / (FS * (331 + Dot)))
print("Fxa %.3f sigsm %.3f %s Dot %.3f FheSy %.3f" % (Fxa / MPa, ssm_axial / MPa, "OK" if abs(ssm_axial) <= abs(Fxa) else "FAIL", Dot, r))
print("check: alpha %.3f Fxa_psi %.3f tC_in %.3f nL %.3f" % (alpha, Fxa, tC, nL))
print("nominal-bore tS_req %.3f mm (before: %.2f %% low)" % ((Ds - 2 * TS) / 2 * f / mm, 100 * (1 - (Ds - 2 * TS) / (Ds - 2 * tS))))
