#!/usr/bin/env python3
"""Writes src/quickcalc/expansiontablescalc.cpp: the seven total thermal
expansion tables (B31.3 Table C-1, in. per 100 ft from 70 F) as point lists.

Run by hand after the CSV changes:  python3 data/thermal-expansion/make_table.py
"""
import csv
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "src", "quickcalc", "expansiontablescalc.cpp")
ORDER = ["carbonsteel", "cr5and9", "austen", "hichrome", "chrome25", "Nickel35", "aluminium"]

points = {t: [] for t in ORDER}
with open(os.path.join(HERE, "thermal_expansion_b31_3_c1.csv"), newline="") as f:
    for row in csv.DictReader(f):
        points[row["table"]].append((int(row["temperature_F"]), row["expansion_in_per_100ft"]))

lines = [
    "// Written by data/thermal-expansion/make_table.py from",
    "// data/thermal-expansion/thermal_expansion_b31_3_c1.csv; do not edit by hand.",
    "// ASME B31.3 Table C-1: total linear thermal expansion between 70 F and T,",
    "// in. per 100 ft, every 25 F (plus the 70 F reference point).",
    '#include "quickcalc/expansiontablescalc.h"',
    "",
    "namespace quickcalc {",
    "namespace {",
]
for t in ORDER:
    pts = sorted(points[t])
    lines.append(f"constexpr ExpPoint k_{t}[] = {{")
    for i in range(0, len(pts), 6):
        chunk = pts[i:i + 6]
        lines.append("    " + " ".join(f"{{{T}, {v}}}," for T, v in chunk))
    lines.append("};")
lines.append("}  // namespace")
lines.append("")
lines.append("std::span<const ExpPoint> expansionPoints(ExpTable t) {")
lines.append("  switch (t) {")
for t in ORDER:
    lines.append(f"    case ExpTable::{t}: return k_{t};")
lines.append("  }")
lines.append("  return {};")
lines.append("}")
lines.append("")
lines.append("}  // namespace quickcalc")
open(OUT, "w").write("\n".join(lines) + "\n")
