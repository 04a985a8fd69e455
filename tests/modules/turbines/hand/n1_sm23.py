#!/usr/bin/env python3
"""Golden N1 and the table cases worked by hand from NEMA SM-23 8.4.6.

8.4.6.1 each nozzle:   FR + MR/3 <= (500/3) De fn      (lbf, lb.ft, in.)
                       De = nb (nb <= 8), (16 + nb)/3 (nb > 8)
8.4.6.2 at the balance point, loads summed; Dc from the combined area of
the openings: Deq = sqrt(sum nb^2), Dc = Deq (<= 9), (18 + Deq)/3 (> 9)
  shaft X:  Fx 50, Fy 125, Fz 100 Dc fn;  Mx 250, My 125, Mz 125 Dc fn
  combined: Fc + Mc/2 <= 125 Dc fn
The moment of each nozzle's force about the balance point: the face lies at
-V from the balance point, so M_bp = M + (-V) x F / 12 = M + F x V / 12.
SI: F in N = lbf * 4.448, M in N.m = lb.ft * 1.356, lengths mm (/1000).
"""
import math

def fmt(v, dec):
    s = f"{abs(v):.{dec}f}"
    if s.startswith("0."):
        s = s[1:]
    if dec == 0:
        s += "."
    return (" -" if v < 0 and float(s.rstrip('.') or 0) != 0 else " ") + s

def cross(a, b):
    return (a[1]*b[2]-a[2]*b[1], a[2]*b[0]-a[0]*b[2], a[0]*b[1]-a[1]*b[0])

def run(noz, fn, shaft="X", si=False, dc=None):
    L = 1000.0 if si else 12.0
    fc, mc = (4.448, 1.356) if si else (1.0, 1.0)
    area = 0.785398 * sum(n["nb"]**2 for n in noz)
    deq = math.sqrt(1.27324 * area)
    dcc = (deq + 18) / 3 if deq > 9 else deq
    dc = dcc if dc is None else dc
    out = {"dc_calc": dcc}
    sf = [0, 0, 0]; sm = [0, 0, 0]
    for k, n in enumerate(noz, 1):
        F, M, V = n["f"], n["m"], n["v"]
        fr = math.sqrt(sum(x*x for x in F)); mr = math.sqrt(sum(x*x for x in M))
        de = n["nb"] if n["nb"] <= 8 else (16 + n["nb"]) / 3
        allow = 500 / 3 * de * fn
        val = (fr / 4.448 + mr / 1.356 / 3) if si else (fr + mr / 3)
        c = cross(F, V)
        mb = [M[i] + c[i] / L for i in range(3)]
        out[k] = dict(fr=fr, mr=mr, de=de, allow=allow, v=val, mb=mb, ok=val <= allow)
        for i in range(3):
            sf[i] += F[i]; sm[i] += mb[i]
    cf = (50, 125, 100) if shaft == "X" else (100, 125, 50)
    cm = (250, 125, 125) if shaft == "X" else (125, 125, 250)
    out["lim"] = [c * fc * dc * fn for c in cf] + [c * mc * dc * fn for c in cm]
    out["sum"] = sf + sm
    frc = math.sqrt(sum(x*x for x in sf)); mrc = math.sqrt(sum(x*x for x in sm))
    out["frc"], out["mrc"] = frc, mrc
    out["C"] = (frc / 4.448 + mrc / 2.712) if si else frc + mrc / 2
    out["Ac"] = 125 * dc * fn
    return out

N1 = [dict(nb=6, v=(-30, -20, 10), f=(100, -150, 80), m=(200, 120, -150)),
      dict(nb=12, v=(0, 0, 0), f=(-200, -400, 250), m=(600, -300, 400))]

if __name__ == "__main__":
    r = run(N1, 1.0)
    print("Dc", fmt(r["dc_calc"], 2), r["dc_calc"])
    for k in (1, 2):
        n = r[k]
        print(k, fmt(n["fr"], 1), fmt(n["mr"], 1), fmt(n["de"], 3), fmt(n["v"], 1), fmt(n["allow"], 1), n["mb"])
    print("sums", [fmt(x, 1) for x in r["sum"]])
    print("lims", [fmt(x, 1) for x in r["lim"]])
    print("FRc MRc C Ac", fmt(r["frc"], 1), fmt(r["mrc"], 1), fmt(r["C"], 1), fmt(r["Ac"], 1))
    # The same loads in SI.
    si = [dict(nb=n["nb"], v=tuple(x * 25.4 for x in n["v"]), f=tuple(x * 4.448 for x in n["f"]),
               m=tuple(x * 1.356 for x in n["m"])) for n in N1]
    s = run(si, 1.0, si=True, dc=10.472136)
    for k in (1, 2):
        print("SI", k, fmt(s[k]["fr"], 1), fmt(s[k]["mr"], 1), fmt(s[k]["v"], 1))
    print("SI sums", [fmt(x, 1) for x in s["sum"]])
    print("SI lims", [fmt(x, 1) for x in s["lim"]])
    print("SI FRc MRc C", fmt(s["frc"], 1), fmt(s["mrc"], 1), fmt(s["C"], 1), fmt(s["Ac"], 1))
    # In English units: 649.2 lbf and 976.2 lb.ft (the SI lever arms, 25.4 x
    # 4.448 / 1000 against 1.356 / 12, differ in the fourth figure).
    print("SI FRc MRc in lbf, lb.ft", fmt(s["frc"] / 4.448, 1), fmt(s["mrc"] / 1.356, 1))
    # Dc table
    for b in ([10, 8], [6, 4], [12, 10, 8, 6]):
        a = 0.785398 * sum(x*x for x in b); d = math.sqrt(1.27324 * a)
        print("Dc", b, fmt((d + 18) / 3 if d > 9 else d, 2))
    # Shaft Z, API 617, Dc 10
    z = run(N1, 1.85, shaft="Z", dc=10)
    print("Z 1.85 lims", [fmt(x, 1) for x in z["lim"]], fmt(z["Ac"], 1))
    print("lims Dc10 SI", [fmt(x, 1) for x in run(N1, 1.0, si=True, dc=10)["lim"]])
    # N1 with nozzle 2's Mx at 3000 lb.ft: the directional Mx and the combined
    # resultant fail at fn 1.00 (NEMA SM-23's own multiple); a factor of 3
    # (the top of what vendors agree to) on the allowables passes them, an
    # acceptance the vendor has to agree to.
    over = [N1[0], dict(N1[1], m=(3000, -300, 400))]
    for fn in (1.0, 3.0):
        o = run(over, fn)
        ok = all(o[k]["ok"] for k in (1, 2)) and all(abs(s) <= l for s, l in zip(o["sum"], o["lim"])) \
            and o["C"] <= o["Ac"]
        print("Mx 3000, fn", fn, "Mx", fmt(o["sum"][3], 1), "of", fmt(o["lim"][3], 1),
              "C", fmt(o["C"], 1), "of", fmt(o["Ac"], 1), "ACCEPTABLE" if ok else "NOT ACCEPTABLE")
    # Nozzle bores: 12 in. typed x10 (120 in., a real turbine exhaust) is taken.
    big = [N1[0], dict(N1[1], nb=120)]
    o = run(big, 1.0)
    print("nb2 120: Dc", fmt(o["dc_calc"], 2))
    # fn 1.85 typed in the NEMA SM-23 basis (its own multiple is 1.00), N1
    # with nozzle 2's Mx at 2870 lb.ft: every check passes at 1.85, and the
    # loads against NEMA SM-23's own limits (fn 1.00) stand at
    #   combined  C / (125 Dc)          = 2212.47 / 1309.02 = 1.6902 -> 169 %
    #   Mx        |sum Mx| / (250 Dc)   = 3078.3 / 2618.03  = 1.1758 -> 118 %
    #   nozzle 2  V / ((500/3) De)      = 1483.4 / 1555.56  = 0.9536
    o = run([N1[0], dict(N1[1], m=(2870, -300, 400))], 1.85)
    ok = all(o[k]["ok"] for k in (1, 2)) and all(abs(s) <= l for s, l in zip(o["sum"], o["lim"])) \
        and o["C"] <= o["Ac"]
    dc = o["dc_calc"]
    print("Mx 2870, fn 1.85", "ACCEPTABLE" if ok else "NOT ACCEPTABLE",
          "C/(125 Dc) %.6f" % (o["C"] / (125 * dc)), "Mx/(250 Dc) %.6f" % (abs(o["sum"][3]) / (250 * dc)),
          "V2/A2 %.6f" % (o[2]["v"] / (500 / 3 * o[2]["de"])))
    # Two nozzles of 14 and 4 in.: Dc = (sqrt(212) + 18)/3 = 10.853407, shown
    # 10.8534; the combined limit 125 Dc = 1356.7 lbf.
    a = 0.785398 * (14**2 + 4**2); d = math.sqrt(1.27324 * a); dc = (d + 18) / 3
    print("14/4: Dc %.6f" % dc, fmt(dc, 4), "Ac", fmt(125 * dc, 1))
    # The same shares for two more runs at a factor above 1.00:
    #   N1 at fn 1.85: C/(125 Dc) = 1137.3/1309.0 = 0.8688 (87 %); no check
    #   over its own limit.
    #   N1 with nozzle 1's My at 2550 and nozzle 2's at -1900 lb.ft, fn 1.2:
    #   nozzle 1 V/((500/3) 6) = 1051.3/1000 (105 %) is the worst, the
    #   combined 0.8528 (85 %).
    for noz, fn in (([N1[0], N1[1]], 1.85),
                    ([dict(N1[0], m=(200, 2550, -150)), dict(N1[1], m=(600, -1900, 400))], 1.2)):
        o = run(noz, fn); dc = o["dc_calc"]
        print("fn", fn, "C share %.6f" % (o["C"] / (125 * dc)),
              "nozzle shares", ["%.6f" % (o[k]["v"] / (500 / 3 * o[k]["de"])) for k in (1, 2)],
              "directional shares", ["%.4f" % (abs(s) / l * fn) for s, l in zip(o["sum"], o["lim"])])
    # A user Dc of 9 in. kept through a units switch (nozzles of 4 and 8 in.):
    # Fc + Mc/2 = 1284.7 against 125 x 9 x 1 = 1125: not acceptable, in
    # either unit system (Dc is in inches in both).
    o = run([dict(nb=4, v=(-20, 15, 0), f=(150, -400, 90), m=(250, 100, -300)),
             dict(nb=8, v=(0, 0, 0), f=(-120, -500, 300), m=(400, -200, 650))], 1, dc=9)
    print("user Dc 9: C", fmt(o["C"], 1), "Ac", fmt(o["Ac"], 0), "ACCEPTABLE" if o["C"] <= o["Ac"] else "NOT ACCEPTABLE")
