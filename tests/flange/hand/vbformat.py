# Number patterns as the results windows show them ('0' required digit,
# '#' optional digit, '.' always shown, "e+##" exponent), rounding half away
# from zero on the 15-significant-digit form.
from decimal import Decimal, ROUND_HALF_UP


def _d15(v):
    return Decimal('%.14e' % v)


def fmt(v, pat):
    neg = v < 0
    v = abs(v)
    lead = ''
    i = 0
    while i < len(pat) and pat[i] not in '#0.':
        lead += pat[i]
        i += 1
    body = pat[i:]
    if 'e' in body:
        mant, exp = body.split('e', 1)
        esign, edig = exp[0], exp[1:]
        tail = ''
        while edig and edig[-1] not in '#0':
            tail = edig[-1] + tail
            edig = edig[:-1]
        mtail = ''
        while mant and mant[-1] not in '#0.':
            mtail = mant[-1] + mtail
            mant = mant[:-1]
        ip, dp = mant.split('.')
        nd = len(dp)
        if v == 0:
            e = 0
            m = Decimal(0)
        else:
            d = _d15(v)
            e = d.adjusted()
            m = (d.scaleb(-e)).quantize(Decimal(1).scaleb(-nd), ROUND_HALF_UP)
            if m >= 10:
                e += 1
                m = (d.scaleb(-e)).quantize(Decimal(1).scaleb(-nd), ROUND_HALF_UP)
        ms = _fixed(m, ip, dp)
        es = str(abs(e)).rjust(edig.count('0'), '0')
        sgn = '-' if e < 0 else ('+' if esign == '+' else '')
        out = lead + ms + mtail + 'e' + sgn + es + tail
    else:
        ip, dp = body.split('.') if '.' in body else (body, None)
        nd = len(dp) if dp is not None else 0
        q = _d15(v).quantize(Decimal(1).scaleb(-nd), ROUND_HALF_UP) if v != 0 else Decimal(0)
        out = lead + _fixed(q, ip, dp)
    if neg and any(ch in '123456789' for ch in out):
        # The minus against the number, after the pattern's leading blanks.
        body = out.lstrip(' ')
        out = out[:len(out) - len(body)] + '-' + body
    return out


def _fixed(q, ip, dp):
    s = format(q, 'f')
    if '.' in s:
        a, b = s.split('.')
    else:
        a, b = s, ''
    if a == '0':
        a = ''
    a = a.rjust(ip.count('0'), '0')
    if dp is None:
        return a
    b = b.ljust(len(dp), '0')[:len(dp)]
    need = dp.count('0')
    while len(b) > need and b.endswith('0'):
        b = b[:-1]
    return a + '.' + b


if __name__ == '__main__':
    assert fmt(12345.678, ' 0.#### e+##') == ' 1.2346 e+4', fmt(12345.678, ' 0.#### e+##')
    assert fmt(0.00012345, ' 0.#### e+##') == ' 1.2345 e-4'
    assert fmt(1, ' 0.#### e+##') == ' 1. e+0'
    assert fmt(99999.7, ' 0.#### e+##') == ' 1. e+5'
    assert fmt(-250, ' 0.#### e+##') == ' -2.5 e+2'
    assert fmt(0.5, ' #.000') == ' .500'
    assert fmt(3, ' #0.###') == ' 3.'
    assert fmt(1234.5, '####.##') == '1234.5'
    assert fmt(0.1875, ' ##.####') == ' .1875'
    assert fmt(10, ' ####0.0#') == ' 10.0'
    print('ok')
