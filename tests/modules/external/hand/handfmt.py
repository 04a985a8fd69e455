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


def lin(x1, y1, x2, y2, x):
    """Straight line through two chart points (no logarithms)."""
    if x1 == x2:
        return y2
    return y2 - (x2 - x) * (y2 - y1) / (x2 - x1)
