# EN 13480-3 draft branch connection (pressure-area method), worked from the clauses:
#   required wall (thick cylinder): e = D/2 (1 - sqrt((f z - p)/(f z + p)));
#   reinforcement lengths ls = sqrt((D - eus) eus), lb = sqrt((d - eub) eub);
#   length along the header Lh = 2 ls + d / sin b (the ring is credited up to Lh);
#   Aps = Lh dhi / 2 + eus dbi / (2 sin b); Afs = 2 ls eus; Afpl = (Dre - d/sin b) Tr;
#   Apb = dbi^2 tan(phi)/2 + (lb [+ eus/(2 sin b) when phi != 0]) dbi; Afb = 2 lb eub + Lwb^2;
#   balance (fs - p/2)(Afs) + (fpl - p/2)(Afpl + Lwr^2) >= p Aps; (fb - p/2) Afb >= p Apb;
#   ring limits: pallow = 70 bar to 20 C, 75.216 - 0.2608 Td to 250 C;
#   Annex E: h = 2 e/(D - e), hr = 2 (e + Tr/2)^2.5 / (e^1.5 (D - e)), io = 0.9/h^(2/3) >= 1,
#   ii = 0.75 io + 0.25; CODETI 91 divides by (sin b)^1.5.
# The ring weld is counted like the branch weld: at the ring's stress less p/2.
import math

TWO_PI = 6.2831854

def en(D, es, zs, fs, tols, d, eb, zb, fb, tolb, Pbar, ca, beta, Lwb, Td,
       Dr=0.0, Tr=0.0, Lwr=0.0, fpl=0.0):
    p = Pbar / 10.0
    b = TWO_PI * beta / 360.0
    phi = TWO_PI * (90 - beta) / 360.0
    sb = math.sin(b)
    o = {}
    o['thcalcmin'] = D / 2 * (1 - math.sqrt((fs * zs - p) / (fs * zs + p)))
    o['tbcalcmin'] = d / 2 * (1 - math.sqrt((fb * zb - p) / (fb * zb + p)))
    eus = es * (1 - tols / 100) - ca
    eub = eb * (1 - tolb / 100) - ca
    o.update(thabsmin=eus, tbabsmin=eub)
    dhi, dbi = D - 2 * eus, d - 2 * eub
    o['dbidbh'] = dbi / dhi
    o['thickratio'] = eub / eus
    if Dr > 0:
        o['pallw'] = 70.0 if Td <= 20 else 75.216 - 0.2608 * Td
    ls = math.sqrt((D - eus) * eus); lb = math.sqrt((d - eub) * eub)
    Lh = 2 * ls + d / sb
    o.update(ls=ls, lb=lb, effring=Lh)
    o['aps'] = Lh * dhi / 2 + eus * dbi / (2 * sb)
    o['afs'] = 2 * ls * eus
    Dre = min(Dr, Lh)
    o['afpl'] = (Dre - d / sb) * Tr if Dr > 0 else 0.0
    o['apbphi'] = dbi ** 2 * math.tan(phi) / 2
    o['apb'] = o['apbphi'] + (lb + (0 if math.sin(phi) == 0 else eus / (2 * sb))) * dbi
    o['afb'] = 2 * lb * eub + Lwb ** 2
    fr = min(fpl, fs)
    Wr = (fr - p / 2) * Lwr ** 2
    o['calcs'] = (fs - p / 2) * o['afs'] + (fr - p / 2) * o['afpl'] + Wr
    o['pcaps'] = p * o['aps']
    o['calcb'] = (fb - p / 2) * o['afb']
    o['pcapb'] = p * o['apb']
    if Dr > 0:
        Areq = (o['pcaps'] - (fs - p / 2) * o['afs'] - Wr) / (fr - p / 2)
        o['minringtk'] = Areq / (Dre - d / sb)
        o['minringod'] = Areq / Tr + d / sb
    h = 2 * es / (D - es)
    hr = 2 * (es + 0.5 * Tr) ** 2.5 / (es ** 1.5 * (D - es))
    io = max(0.9 / h ** (2 / 3), 1); ior = max(0.9 / hr ** (2 / 3), 1)
    k = sb ** 1.5
    iob = max(0.9 / (h ** (2 / 3) * k), 1); iorb = max(0.9 / (hr ** (2 / 3) * k), 1)
    o.update(usifo=io, usifi=0.75 * io + 0.25, rsifo=ior, rsifi=0.75 * ior + 0.25,
             usifob=iob, usifib=0.75 * iob + 0.25, rsifob=iorb, rsifib=0.75 * iorb + 0.25)
    return o

def show(name, o):
    print(name)
    for k, v in o.items():
        print(f"  {k:10s} {v:.6f}")

show("no ring", en(219.1, 8.18, 1, 130, 12.5, 114.3, 6.02, 1, 130, 12.5, 20, 1, 90, 6, 100))
show("ring Dr 420 Tr 9 Lwr 6 fpl 130",
     en(406.4, 9.53, 1, 130, 12.5, 273.1, 7.9, 1, 130, 12.5, 15, 1, 75, 7, 100, 420, 9, 6, 130))
print("pallow 250:", 75.216 - 0.2608 * 250)
