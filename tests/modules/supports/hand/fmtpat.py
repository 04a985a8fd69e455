# The display patterns the window uses, worked independently: '#' a digit
# only where significant, '0' always, the point always printed; the
# scientific form " 0.### e+##" with one digit before the point. Values are
# taken to 15 significant digits, then rounded half away from zero.
from decimal import Decimal, ROUND_HALF_UP


def signed(out):
    # The minus against the number, after the pattern's leading blank.
    body = out.lstrip(' ')
    return out[:len(out) - len(body)] + '-' + body


def _dec(v):
    return Decimal('%.14e' % abs(v))


def pattern(v, pat):
    neg = v < 0
    if 'e+' in pat:
        frac = pat.split('.')[1].split(' ')[0]
        places = len(frac)
        d = _dec(v)
        if d == 0:
            exp = 0
            mant = Decimal(0)
        else:
            exp = d.adjusted()
            mant = (d.scaleb(-exp)).quantize(Decimal(1).scaleb(-places), ROUND_HALF_UP)
            if mant >= 10:
                exp += 1
                mant = (d.scaleb(-exp)).quantize(Decimal(1).scaleb(-places), ROUND_HALF_UP)
        s = format(mant, 'f')
        ip, fp = s.split('.') if '.' in s else (s, '')
        fp = fp.rstrip('0')
        out = ' ' + ip + '.' + fp + ' e' + ('-' if exp < 0 else '+') + str(abs(exp))
        return signed(out) if neg and mant != 0 else out
    lead = pat[0] == ' '
    body = pat.strip()
    ip, fp = body.split('.')
    places = len(fp)
    mins = fp.count('0')
    d = _dec(v).quantize(Decimal(1).scaleb(-places), ROUND_HALF_UP)
    s = format(d, 'f')
    i, f = s.split('.') if '.' in s else (s, '')
    while len(f) > mins and f.endswith('0'):
        f = f[:-1]
    if i == '0':
        i = ''
    i = i.rjust(ip.count('0'), '0')
    out = (' ' if lead else '') + i + '.' + f
    return signed(out) if neg and d != 0 else out
