# Captions as the windows write them, for the few patterns of the external
# pressure module: fixed "#...#.##" patterns (no leading zero, the point always
# shown, trailing zeros dropped) and ".###e+##" (mantissa 0.1 <= m < 1).
# A value is rounded half up from its 15-significant-digit decimal form, as
# the windows do (0.08654999999999999 shows as .866e-1).
from decimal import Decimal, ROUND_HALF_UP


def dec15(v):
    return Decimal(format(v, '.14e'))


def fixed(v, decimals):
    q = dec15(v).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    s = format(q, 'f')
    neg = s.startswith('-')
    s = s.lstrip('-')
    whole, _, frac = s.partition('.')
    whole = whole.lstrip('0')
    frac = frac.rstrip('0')
    return ('-' if neg and (whole or frac) else '') + whole + '.' + frac


def sci(v, digits):
    """.###e+## with `digits` mantissa digits."""
    if v == 0:
        return '.e+0'
    d = dec15(v)
    exp = d.adjusted() + 1
    m = (d.scaleb(-exp)).quantize(Decimal(1).scaleb(-digits), rounding=ROUND_HALF_UP)
    if m >= 1:
        exp += 1
        m = (d.scaleb(-exp)).quantize(Decimal(1).scaleb(-digits), rounding=ROUND_HALF_UP)
    frac = format(m, 'f').split('.')[1].rstrip('0')
    sign = '+' if exp >= 0 else '-'
    return '.' + frac + 'e' + sign + str(abs(exp))


def sci0(v, digits):
    """0.####e+## with `digits` decimals always shown (mantissa 1 <= m < 10)."""
    if v == 0:
        return '0.' + '0' * digits + 'e+0'
    d = dec15(v)
    exp = d.adjusted()
    m = (d.scaleb(-exp)).quantize(Decimal(1).scaleb(-digits), rounding=ROUND_HALF_UP)
    if m >= 10:
        exp += 1
        m = (d.scaleb(-exp)).quantize(Decimal(1).scaleb(-digits), rounding=ROUND_HALF_UP)
    sign = '+' if exp >= 0 else '-'
    return format(m, 'f') + 'e' + sign + str(abs(exp))


def lin(x1, y1, x2, y2, x):
    """Straight line through two chart points (no logarithms)."""
    if x1 == x2:
        return y2
    return y2 - (x2 - x) * (y2 - y1) / (x2 - x1)


def loglog(x1, y1, x2, y2, x):
    """Straight line in log y against log x: Fig. G is a log-log chart."""
    import math
    if x1 == x2 or x == x2:
        return y2
    if x == x1:
        return y1
    f = math.log(x / x1) / math.log(x2 / x1)
    return y1 * math.exp(f * math.log(y2 / y1))


def inertia_pair(avail, req):
    """UG-29 inertias as shown (in^4, "####.##" with digits added): three
    significant digits on the smaller value, and more while a failing pair
    (req > avail) would still read alike."""
    import math
    d = 2
    small = min(abs(avail), abs(req))
    if 0 < small < 1:
        d = min(max(2 - math.floor(math.log10(small)), 2), 8)
    while True:
        a, r = fixed(avail, d), fixed(req, d)
        if not req > avail or float('0' + r) > float('0' + a) or d >= 14:
            return a, r
        d += 1
