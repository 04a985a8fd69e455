# "#0.000" as the window shows a result: the value to 15 significant digits,
# then rounded half away from zero to three decimals.
from decimal import Decimal, ROUND_HALF_UP


def f3(v):
    d = Decimal('%.14e' % abs(v)).quantize(Decimal('0.001'), ROUND_HALF_UP)
    return ('-' if v < 0 and d != 0 else '') + str(d)


MM = 25.4        # mm per in.
PSI_BAR = 14.5038
PSI_MPA = 145.038
