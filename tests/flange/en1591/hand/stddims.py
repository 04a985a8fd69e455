# Standard weld-neck flange completed from e1, worked by hand from the
# ASME B16.5 table dimensions (inches) and the hub rules in millimetres:
#   e2 = (g1 - pipe OD)/2 + e1, eF = t - 0.06 in. (class <= 300), L = 0.7673 e1 + 6.35,
#   lH = (THL - t) - L, d0 = pipe OD - 2 e1, rf = 0.06 in. or 0.25 in., FD = RF dia.
IN = 25.4

def case(od, g1, t, thl, rf_dia, e1, klass):
    od, g1, t, thl, rf_dia = (v * IN for v in (od, g1, t, thl, rf_dia))
    low = klass <= 300
    e2 = (g1 - od) / 2 + e1
    ef = t - 0.06 * IN if low else t
    L = e1 * 0.7673 + 6.35
    lh = (thl - t) - L
    d0 = od - 2 * e1
    rf = 0.06 * IN if low else 0.25 * IN
    return dict(e2=e2, eF=ef, L=L, lH=lh, d0=d0, rf=rf, FD=rf_dia)

def show(name, r):
    print(name, " ".join(f"{k}={float('%.15g' % v):.15g}" for k, v in r.items()))

# NPS 6 class 150: pipe OD 6.625, hub base 7.56, t 1, THL 3.5, RF dia 8.5 in.
show("NPS6-150", case(6.625, 7.56, 1, 3.5, 8.5, 7.11, 150))

# A flange handed over in millimetres: pipe OD 100, hub base 120, t 30,
# THL 100, RF dia. 90, class 150, e1 10 mm. The value display's tempthl is
# THL - 0.06 in.
mm = lambda *v: (x / IN for x in v)
show("t30-THL100", case(*mm(100, 120, 30, 100, 90), 10, 150))
print("tempthl", float('%.15g' % (100 - 0.06 * IN)))
