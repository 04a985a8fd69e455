#!/usr/bin/env python3
"""Writes src/tables/standard/standardrowscalc.cpp: the fixed-column rows of the
built-in flange, valve and butt-welding fitting tables.

Run by hand after a CSV changes:  python3 data/standard-tables/make_rows.py
The flange and valve rows come from the CSV files beside this script; the
fitting rows from the B16.9 values written out below. A cell marked EMPTY (no
public source gave it) is left as blanks in its window and flagged in the row's
empty mask (bit = CSV column index), so the windows can tell it from a 0.
"""
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "src", "tables", "standard", "standardrowscalc.cpp")
BLANK_ROW = " " * 43

# Rows that must stand exactly so, whatever the CSV formatting gives.
WHOLE_ROWS = {
    "ASME B16.5 150 1":
        "ASME   B16.5    150     1   1.315    0.56    4.25    3.12    1.94    2.19    0.69       4     0.5      81   1.875   0.313       2     2.5    1.31    2.62   1.312   1.875    0.25       0       0    0.62     150       1     1.36        0.344       15",
    "ASME B16.47A 300 26":
        "ASME   B16.47A  300    26      26    3.12   38.25    34.5   28.38    7.25       0      28   1.625    1084    29.5    0.75    29.5   31.88   27.63   32.88      27      29     0.5       0       0    1.75     300        0.781           93",
    "ASME B16.47B 75 26":
        "ASME   B16.47B   75    26      26    1.31      30    28.5   26.62    2.31       0      36   0.625     130       0       0   27.75       0      26   27.88   26.25      27       0       0       0    0.75      75",
    "API 6A Tp.6B 2000 2-1/16":
        "API 6A Tp.6B    2000   2-1/16       2.38        1      6.5         5       3.31        3.19    0         8         0.625       130       3.25    0.438      0        4.25        0        0        0         0         0.31      0.469       2.1     0.75",
    "API 6A Tp.6BX 10000 1-13/16":
        "API 6A Tp.6BX  10000  1-13/16       2.56        1.44   7.38        5.75    3.5         3.57    0         8         0.75        195       2.629   0.379      0        4.12        0        0        0         0         0.22      0           1.84    0.88      ",
    "valve 2 150":
        "ASME B16.10   2         150        7.0         7.0         8.5         8.5         0.          7.0         .0          10.5            10.5        .0          7.0         2       .0      10.5        8.0         4.0         .0      9.0         .0      7.0         7.0     8.5         8.5     2.38        .75     8.0         1.69    1.75    1.81    3.19    .0      .5      .16     2",
}


class Line:
    def __init__(self):
        self.chars = []

    def put(self, col, text):
        """Writes text starting at 1-based column col; the place must be blank."""
        if not text:
            return
        need = col - 1 + len(text)
        if len(self.chars) < need:
            self.chars.extend(" " * (need - len(self.chars)))
        for i, ch in enumerate(text):
            if self.chars[col - 1 + i] != " ":
                sys.exit(f"overlap at column {col}: {''.join(self.chars)!r} + {text!r}")
            self.chars[col - 1 + i] = ch

    def right(self, end_col, text):
        self.put(end_col - len(text) + 1, text)

    def text(self):
        return "".join(self.chars)


def read(name):
    with open(os.path.join(HERE, name), newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    return rows[0], rows[1:]


def is_blank(row):
    return row[0].startswith("(blank")


def mask_of(row):
    m = 0
    for i, cell in enumerate(row):
        if cell == "EMPTY":
            m |= 1 << i
    return m


def cell(rec, name):
    v = rec[name]
    return "" if v == "EMPTY" else v


# Right-aligned fields of the ASME rows: (CSV column, last column).
ASME_ENDS = [
    ("Textrating", 19), ("Textnombore", 25), ("Textpipedia", 33), ("Textdimt", 41),
    ("Textdima", 49), ("Textdimc", 57), ("Textdimg1", 65), ("Textthlwn", 73),
    ("Texthlso", 81), ("Textdimnb", 89), ("Textdimbd", 97), ("Textdimba", 105),
    ("Textdimg", 113), ("Textdimw", 121), ("Textdimfdrf", 129), ("Textdimfdrtj", 137),
    ("Textflgasid", 145), ("Textflgasod", 153), ("Textswgasid", 161), ("Textswgasod", 169),
    ("Textdimrfrtj", 177), ("notread_col185", 185), ("notread_col193", 193),
    ("textdimbh", 201), ("notread_class", 209), ("notread_nps", 217), ("textdimbso", 226),
    ("Textgroovef", 239), ("textringno", 248),
    ("groove_width_col222", 222), ("ring_no_col235", 235),
]


def asme_row(rec):
    line = Line()
    line.put(1, rec["code"])
    line.put(8, rec["group"])
    for col, end in ASME_ENDS:
        if col in rec:
            line.right(end, cell(rec, col))
    return line.text()


API_BEGINS = [
    ("Textpipedia", 37), ("Textdimt", 49), ("Textdima", 56), ("Textdimc", 68),
    ("Textdimg1", 76), ("Textthlwn", 88), ("Texthlso", 96), ("Textdimnb", 106),
    ("Textdimbd", 116), ("Textdimba", 128), ("Textdimg", 138), ("Textdimw", 146),
    ("Textdimfdrf", 157), ("Textdimfdrtj", 166), ("Textflgasid", 178), ("Textflgasod", 187),
    ("Textswgasid", 196), ("Textswgasod", 206), ("Textdimrfrtj", 216), ("Textdimrx", 226),
    ("Textdimbore", 238), ("textdimbh", 246),
]


def api_row(rec):
    line = Line()
    line.put(1, rec["code"])
    line.put(5, rec["group"])
    line.put(8, "Tp." + rec["Textbtype"])
    rating = rec["Textrating"]
    line.right(20, rating)
    line.put(24 if len(rating) == 4 else 23, rec["Textnombore"])
    for col, begin in API_BEGINS:
        line.put(begin, cell(rec, col))
    return line.text()


VALVE_BEGINS = [36, 48, 60, 72, 84, 96, 108, 120, 136, 148, 160, 180, 188, 200, 212, 224,
                232, 244, 252, 264, 272, 284, 292, 304, 312, 324, 332, 340, 348, 356, 364, 372]


def valve_number(v):
    """Inches as the valve rows write them: "7.0", "10.5", ".75", zero ".0"."""
    if v == "":
        return ""
    x = float(v)
    if x == int(x):
        return f"{int(x)}.0"
    s = f"{x:.2f}".rstrip("0")
    return s[1:] if s.startswith("0.") else s


def valve_row(row):
    size, klass = row[0], row[1]
    line = Line()
    line.put(1, "ASME B16.10")
    line.put(16 if (klass in ("600", "900") and len(size) == 1) else 15, size)
    line.right(27, klass)
    for n, begin in enumerate(VALVE_BEGINS, start=1):
        if n == 5 and size == "36" and klass == "150":
            begin = 83
        v = row[1 + n]
        line.put(begin, valve_number("" if v == "EMPTY" else v))
    line.put(172, size)
    line.put(380, size)
    return line.text()


def flange_table(csv_name, make, key_of):
    header, rows = read(csv_name)
    out = []
    for row in rows:
        if is_blank(row):
            out.append((BLANK_ROW, 0))
            continue
        rec = dict(zip(header, row))
        text = make(rec)
        given = WHOLE_ROWS.get(key_of(rec))
        if given is not None:
            if given.rstrip() != text.rstrip():
                sys.exit(f"{csv_name}: {key_of(rec)} differs from its whole row:\n{text}\n{given}")
            text = given
        out.append((text, mask_of(row)))
    return header, out


# ---- ASME B16.9 butt-welding fittings (inches, written as the tables write them) ----
# NPS: (tee run C, tee outlet M, 45 deg elbow, cap, stub end long, stub end short, OD)
EQUAL = [
    ("1", "1.5", "1.5", ".88", "1.5", "3.0", "2.0", "1.315"),
    ("1.5", "2.25", "2.25", "1.12", "1.9", "4.0", "2.0", "1.9"),
    ("2", "2.5", "2.5", "1.38", "1.75", "6.0", "2.5", "2.375"),
    ("3", "3.38", "3.38", "2.0", "2.5", "6.0", "2.5", "3.5"),
    ("4", "4.12", "4.12", "2.5", "3.0", "6.0", "3.0", "4.5"),
    ("5", "4.88", "4.88", "3.12", "3.5", "8.0", "3.0", "5.563"),
    ("6", "5.62", "5.62", "3.75", "4.0", "8.0", "3.5", "6.625"),
    ("8", "7.00", "7.00", "5.0", "5.0", "8.0", "4.0", "8.625"),
    ("10", "8.5", "8.5", "6.25", "6.0", "10", "5.0", "10.75"),
    ("12", "10", "10", "7.5", "7.0", "10", "6.0", "12.75"),
    ("14", "11", "11", "8.75", "7.5", "12", "6.0", "14"),
    ("16", "12", "12", "10.0", "8.0", "12", "6.0", "16"),
    ("18", "13.5", "13.5", "11.25", "9.0", "12", "6.0", "18"),
    ("20", "15", "15", "12.5", "10", "12", "6.0", "20"),
    ("22", "16.5", "16.5", "13.5", "10", "12", "6.0", "22"),
    ("24", "17", "17", "15.0", "12", "12", "6.0", "24"),
    ("26", "19.5", "19.5", "16.0", "10.5", "0", "0", "26"),
    ("28", "20.5", "20.5", "17.25", "10.5", "0", "0", "28"),
    ("30", "22", "22", "18.5", "10.5", "0", "0", "30"),
    ("32", "23.5", "23.5", "19.75", "10.5", "0", "0", "32"),
    ("34", "25", "25", "21.0", "10.5", "0", "0", "34"),
    ("36", "26.5", "26.5", "22.25", "10.5", "0", "0", "36"),
    ("38", "28", "28", "23.62", "12.0", "0", "0", "38"),
    ("40", "29.5", "29.5", "24.88", "12.0", "0", "0", "40"),
    ("42", "30", "28", "26.0", "12.0", "0", "0", "42"),
    ("44", "32", "30", "27.38", "13.5", "0", "0", "44"),
    ("46", "33.5", "31.5", "28.62", "13.5", "0", "0", "46"),
    ("48", "35", "33", "29.88", "13.5", "0", "0", "48"),
]

# large end: (tee run C, "small: H, M; ...")
REDUCING = [
    ("1", "1.5", "1: 0, 1.5; 0.75: 2, 1.5; 0.5: 2, 1.5"),
    ("1.5", "2.25", "1: 2.5, 2.25; 0.75: 2.5, 2.25; 0.5: 2.5, 2.25"),
    ("2", "2.5", "1.5: 3, 2.38; 1: 3, 2; 0.75: 3, 1.75; 0.5: 3, 0"),
    ("3", "3.38", "2: 3.5, 3; 1.5: 3.5, 2.88"),
    ("4", "4.12", "3: 4, 3.88; 2: 4, 3.5; 1.5: 4, 3.38"),
    ("5", "4.88", "4: 5, 4.62; 3: 5, 4.38; 2: 5, 4.12"),
    ("6", "5.62", "5: 5.5, 5.55; 4: 5.5, 5.12; 3: 5.5, 4.88"),
    ("8", "7", "6: 6, 6.62; 5: 6, 6.38; 4: 6, 6.12"),
    ("10", "8.5", "8: 7, 8; 6: 7, 7.62; 5: 7, 7.5; 4: 7, 7.25"),
    ("12", "10", "10: 8, 9.5; 8: 8, 9; 6: 8, 8.62; 5: 8, 8.5"),
    ("14", "11", "12: 13, 10.62; 10: 13, 10.12; 8: 13, 9.75; 6: 13, 9.38"),
    ("16", "12", "14: 14, 12; 12: 14, 11.62; 10: 14, 11.12; 8: 14, 10.75; 6: 0, 10.38"),
    ("18", "13.5", "16: 15, 13; 14: 15, 13; 12: 15, 12.62; 10: 15, 12.12; 8: 15, 11.75"),
    ("20", "15", "18: 20, 14.5; 16: 20, 14; 14: 20, 14; 12: 20, 13.62; 10: 0, 13.12; 8: 0, 12.75"),
    ("22", "16.5", "20: 20, 16; 18: 20, 15.5; 16: 20, 15; 14: 20, 15; 12: 0, 14.62; 10: 0, 14.12"),
    ("24", "17", "22: 20, 17; 20: 20, 17; 18: 20, 16.5; 16: 20, 16; 14: 0, 16; 12: 0, 15.62; 10: 0, 15.12"),
    ("26", "19.5", "24: 24, 19; 22: 24, 18.5; 20: 24, 18; 18: 24, 17.5; 16: 0, 17; 14: 0, 17; 12: 0, 16.62"),
    ("28", "20.5", "26: 24, 20.5; 24: 24, 20; 22: 24, 19.5; 20: 24, 19; 18: 24, 18.5; 16: 0, 18; 14: 0, 18; 12: 0, 17.62"),
    ("30", "22", "28: 24, 21.5; 26: 24, 21.5; 24: 24, 21; 22: 24, 20.5; 20: 24, 20; 18: 0, 19.5; 16: 0, 19; 14: 0, 19; 12: 0, 18.62; 10: 0, 18.12"),
    ("32", "23.5", "30: 24, 23; 28: 24, 22.5; 26: 24, 22.5; 24: 24, 22; 22: 0, 21.5; 20: 0, 21; 18: 0, 20.5; 16: 0, 20; 14: 0, 20"),
    ("34", "25", "32: 24, 24.5; 30: 24, 24; 28: 24, 23.5; 26: 24, 23.5; 24: 24, 23; 22: 0, 22.5; 20: 0, 22; 18: 0, 21.5; 16: 0, 21"),
    ("36", "26.5", "34: 24, 26; 32: 24, 25.5; 30: 24, 25; 28: 24, 24.5; 26: 24, 24.5; 24: 24, 24; 22: 0, 23.5; 20: 0, 23; 18: 0, 22.5; 16: 0, 22"),
    ("38", "28", "36: 24, 28; 34: 24, 27.5; 32: 24, 27; 30: 24, 26.5; 28: 24, 25.5; 26: 24, 25.5; 24: 0, 25; 22: 0, 24.5; 20: 0, 24; 18: 0, 23.5"),
    ("40", "29.5", "38: 24, 29.5; 36: 24, 29; 34: 24, 28.5; 32: 24, 28; 30: 24, 27.5; 28: 0, 26.5; 26: 0, 26.5; 24: 0, 26; 22: 0, 25.5; 20: 0, 25; 18: 0, 24.5"),
    ("42", "30", "40: 24, 28; 38: 24, 28; 36: 24, 28; 34: 24, 28; 32: 24, 28; 30: 24, 28; 28: 0, 27.5; 26: 0, 27.5; 24: 0, 26; 22: 0, 26; 20: 0, 26; 18: 0, 25.5; 16: 0, 25"),
    ("44", "32", "42: 24, 30; 40: 24, 29.5; 38: 24, 29; 36: 24, 28.5; 34: 0, 28.5; 32: 0, 28; 30: 0, 28; 28: 0, 27.5; 26: 0, 27.5; 24: 0, 27.5; 22: 0, 27; 20: 0, 27"),
    ("46", "33.5", "44: 28, 31.5; 42: 28, 31; 40: 28, 30.5; 38: 28, 30; 36: 0, 30; 34: 0, 29.5; 32: 0, 29.5; 30: 0, 29; 28: 0, 29; 26: 0, 29; 24: 0, 28.5; 22: 0, 28.5"),
    ("48", "35", "46: 28, 33; 44: 28, 33; 42: 28, 32; 40: 28, 32; 38: 28, 32; 36: 0, 31; 34: 0, 31; 32: 0, 31; 30: 0, 30; 28: 0, 30; 26: 0, 30; 24: 0, 29; 22: 0, 29"),
]


def size_large(nps):
    if nps in ("1", "1.5"):
        return f"  {float(nps):.1f}"
    return f"  {nps}  " if len(nps) == 1 else f" {nps}  "


def size_small(nps):
    return {"0.5": " 0.5 ", "0.75": " 0.75", "1": " 1.0 ", "1.5": " 1.5 "}.get(
        nps, f"  {nps}  " if len(nps) == 1 else f" {nps}  ")


def fitting_row(large, small, h, c, m, rest):
    line = Line()
    line.put(1, size_large(large))
    line.put(9, size_small(small))
    line.put(20, h)
    line.put(28, c)
    line.put(37, m)
    line.put(48, rest[0])
    line.put(58, rest[1])
    line.put(69, rest[2])
    line.put(79, rest[3])
    line.right(93, rest[4])
    return line.text()


def fitting_tables():
    equal_by = {e[0]: e for e in EQUAL}
    single = [fitting_row(e[0], e[0], "0", e[1], e[2], e[3:]) for e in EQUAL]
    reducing = []
    for large, c, entries in REDUCING:
        for entry in entries.split("; "):
            small, vals = entry.split(": ")
            h, m = vals.split(", ")
            rest = equal_by[large][3:]
            cc = c
            if large == "2" and small == "0.5":
                cc, rest = "0", ("0", "0", "0", "0", "2.375")
            reducing.append(fitting_row(large, small, h, cc, m, rest))
    return single, reducing


def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def emit_rows(out, name, rows):
    out.append(f"const FixedRow {name}[] = {{")
    for text, mask in rows:
        out.append(f"    {{{c_string(text)}, 0x{mask:x}ULL}},")
    out.append("};")


def emit_columns(out, name, header):
    out.append(f"const char* const {name}[] = {{{', '.join(c_string(h) for h in header)}}};")


def main():
    out = ["// Generated by data/standard-tables/make_rows.py from the CSV files in",
           "// data/standard-tables and the B16.9 fitting values; edit those, then rerun it.",
           '#include "tables/standard/standardrowscalc.h"', "", "namespace stdtables {", ""]
    tables = [
        ("B165", "asme_b16_5.csv", asme_row, lambda r: r["Textname"]),
        ("B1647A", "asme_b16_47_series_a.csv", asme_row, lambda r: r["Textname"]),
        ("B1647B", "asme_b16_47_series_b.csv", asme_row, lambda r: r["Textname"]),
        ("Api", "api_6a_6b_6bx.csv", api_row, lambda r: r["Textname"]),
    ]
    spans = []
    for tag, name, make, key in tables:
        header, rows = flange_table(name, make, key)
        emit_columns(out, f"k{tag}Columns", header)
        emit_rows(out, f"k{tag}Rows", rows)
        spans.append(tag)
        out.append("")

    header, rows = read("asme_b16_10_valve_face_to_face.csv")
    vrows = []
    for row in rows:
        text = valve_row(row)
        given = WHOLE_ROWS.get(f"valve {row[0]} {row[1]}")
        if given is not None:
            text = given
        vrows.append((text, mask_of(row)))
    emit_columns(out, "kValveColumns", header)
    emit_rows(out, "kValveRows", vrows)
    spans.append("Valve")
    out.append("")

    single, reducing = fitting_tables()
    first_given = "  1.0    1.0       0       1.5      1.5        .88       1.5        3.0       2.0       1.315"
    second_given = " 16       6        0       12       10.38      10.0      8.0        12        6.0          16"
    if single[0] != first_given or second_given not in reducing:
        sys.exit("fitting rows differ from the written rows")
    emit_rows(out, "kSingleRows", [(t, 0) for t in single])
    emit_rows(out, "kFitRows", [(t, 0) for t in reducing])
    out.append("")

    for tag in spans:
        out.append(f"std::span<const FixedRow> {tag[0].lower() + tag[1:]}Rows() {{ return k{tag}Rows; }}")
        out.append(f"std::span<const char* const> {tag[0].lower() + tag[1:]}Columns() {{ return k{tag}Columns; }}")
    out.append("std::span<const FixedRow> singleRows() { return kSingleRows; }")
    out.append("std::span<const FixedRow> fitRows() { return kFitRows; }")
    out += ["", "}  // namespace stdtables", ""]
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    print(f"wrote {OUT}: {len(single)} + {len(reducing)} fitting rows, {len(vrows)} valve rows")


if __name__ == "__main__":
    main()
