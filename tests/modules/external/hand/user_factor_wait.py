# UG-28(c)(1) with the user's Factor B: Pa = 4 B / (3 Do/t), English.
# Do 46 in., t 0.5 in. (no allowances): Do/t = 92.
#  - B 11597.82 psi, read from the chart for the A of L = 46 in.:
#    Pa = 168.084 psi (what Continue showed once L had been changed);
#  - B 3802.29 psi, the chart's B for the A of L = 222.9375 in.:
#    Pa = 55.106 psi, the pressure of the changed design.
from handfmt import fixed

dot = 46 / 0.5
for b in (11597.82, 3802.29):
    print(b, fixed(4 * b / (3 * dot), 3))
