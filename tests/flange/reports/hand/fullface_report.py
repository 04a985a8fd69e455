#!/usr/bin/env python3
"""Hand figures of the full-face flange reports (the values the report works
out itself; every other figure is a caption of the calculation).

Moduli: the flange and bolt modulus cells are entered in millions of psi
(English) or thousands of MPa (SI) and printed through " 0.### e+##".
Warnings: strict comparisons of the specified thickness and the bolt
spacing with the captions of the calculation.
"""
import math


def sci3(v):
    """v through " 0.### e+##": one digit, up to three decimals, e+exponent."""
    e = int(math.floor(math.log10(abs(v)))) if v else 0
    m = round(v / 10 ** e, 3)
    if m >= 10:
        m, e = m / 10, e + 1
    digits = ("%.3f" % m).rstrip("0")
    return " %s e%s%d" % (digits, "+" if e >= 0 else "-", abs(e))


cases = [
    ("PD 5500 golden E(f), SI", 200 * 1e3, " 2. e+5"),
    ("Appendix Y weld neck E(f), English", 27.9 * 1e6, " 2.79 e+7"),
    ("Appendix Y weld neck E(b), English", 30 * 1e6, " 3. e+7"),
    ("Appendix Y slip-on E(f), SI", 192.36338063128284 * 1e3, " 1.924 e+5"),
    ("Appendix Y flat plate E(b), SI", 206.84234476482027 * 1e3, " 2.068 e+5"),
]
for name, v, want in cases:
    got = sci3(v)
    assert got == want, (name, got, want)
    print("%-40s %s" % (name, got))

# PD 5500 golden: t 24 mm against tp 11.486 and ts 31.603 -> the warning.
t, tp, ts = 24.0, 11.486, 31.603
assert t < tp or t < ts
# EN 13445-3 golden: actual spacing 112.89 against the allowed 101.6.
assert 112.89 > 101.6
assert not (101.6 > 101.6)  # equal is not exceeded
# 50 % note, strict: Pe 5.1 against P 10 prints it, Pe 5.0 does not.
assert 5.1 > 10 / 2 and not (5.0 > 10 / 2)
# Bolt spacing of the golden flange, for reference: pi C / n.
print("pi x 295 / 8 = %.2f mm" % (math.pi * 295 / 8))
print("hand figures agree")
