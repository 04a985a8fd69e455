#!/usr/bin/python3
"""Asks every list, tree and table of one program's windows over AT-SPI
every Table question a screen reader or an inspector asks, for rows and
columns below 0, at the count and past it (and the first cell, where there
is one), then every TableCell and Selection question of each, and every text
object the bounded-ranges question. Selection is never changed: a row is
chosen only where there is none to choose, or in a list hidden or greyed,
which must take no choice (its first row chosen and its first cell's
actions are answered "not done", its selection unchanged).

Usage: atspi_table_questions.py PID [SECONDS]
ATSPI_ONLY=Call,... in the environment asks only those questions (with the
counts of rows and columns), ATSPI_LISTS=name,... (or role:name) only those
lists, to see which of them a program fails.
Prints one line per list, tree or table (window, role, name, rows, columns,
questions answered) and every question the program did not answer; exits 0
when the program answered every question and still answers after, 1 when it
stopped (a question unanswered in SECONDS, 5 unless given, or the program
gone) or a hidden or greyed list took a choice, 2 when it never showed on the
accessibility bus.
"""
import os
import re
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_lib import hidden_or_greyed, program, walk  # noqa: E402

T = Atspi.Table
CELL = Atspi.TableCell
SEL = Atspi.Selection


class Stopped(Exception):
    pass


def alive(pid):
    try:
        os.kill(pid, 0)
    except OSError:
        return False
    # A zombie is no answering program.
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().split(")")[-1].split()[0] != "Z"
    except OSError:
        return False


def into(obj):
    """A table's own cells are not walked."""
    try:
        return obj.get_table_iface() is None
    except GLib.Error:
        return False


class Asker:
    def __init__(self, pid):
        self.pid = pid
        self.asked = 0
        self.refused = 0  # answered with an error: an answer too
        self.errors = {}  # question: the errors it was answered with

    only = [c for c in os.environ.get("ATSPI_ONLY", "").split(",") if c]

    def ask(self, where, question, call, *args, always=False):
        """The answer, or None for an error reply; Stopped when none came."""
        name = question.split("(")[0].split()[0]
        if not always and self.only and name not in self.only and not name.startswith("GetN"):
            return None
        self.asked += 1
        try:
            return call(*args)
        except GLib.Error as e:
            if not alive(self.pid):
                raise Stopped(f"{where} {question}: the program is gone ({e.message})")
            if "Did not receive a reply" in e.message or "NoReply" in e.message or "Timeout" in e.message:
                raise Stopped(f"{where} {question}: no answer ({e.message})")
            self.refused += 1
            self.errors.setdefault(name, set()).add(re.sub(r"accessible/\d+", "accessible/N", e.message))
            return None


def ask_table(a, obj, label):
    rows = a.ask(label, "GetNRows", T.get_n_rows, obj)
    cols = a.ask(label, "GetNColumns", T.get_n_columns, obj)
    rows = rows or 0
    cols = cols or 0
    out_rows = [-1, rows, rows + 1]
    out_cols = [-1, cols, cols + 1]
    # Each cell asked: every pair of a row or column out of range with one
    # in range (the first) or out of range, and the first cell itself.
    cells = {(r, c) for r in out_rows for c in out_cols + [0]} | {(r, c) for r in [0] for c in out_cols}
    cells.add((0, 0))
    for r, c in sorted(cells):
        for name, call in [("GetAccessibleAt", T.get_accessible_at), ("GetIndexAt", T.get_index_at),
                           ("GetRowExtentAt", T.get_row_extent_at), ("GetColumnExtentAt", T.get_column_extent_at),
                           ("IsSelected", T.is_selected)]:
            a.ask(label, f"{name}({r}, {c})", call, obj, r, c)
    for r in out_rows + [0]:
        for name, call in [("GetRowDescription", T.get_row_description), ("GetRowHeader", T.get_row_header),
                           ("IsRowSelected", T.is_row_selected)]:
            a.ask(label, f"{name}({r})", call, obj, r)
    for c in out_cols + [0]:
        for name, call in [("GetColumnDescription", T.get_column_description),
                           ("GetColumnHeader", T.get_column_header), ("IsColumnSelected", T.is_column_selected)]:
            a.ask(label, f"{name}({c})", call, obj, c)
    # Out of range only: a row chosen in range would run the list's handlers.
    for r in out_rows:
        a.ask(label, f"AddRowSelection({r})", T.add_row_selection, obj, r)
        a.ask(label, f"RemoveRowSelection({r})", T.remove_row_selection, obj, r)
    for c in out_cols:
        a.ask(label, f"AddColumnSelection({c})", T.add_column_selection, obj, c)
        a.ask(label, f"RemoveColumnSelection({c})", T.remove_column_selection, obj, c)
    count = max(1, rows * cols)
    for i in [-1, 0, count, count + 1, (rows + 1) * (cols + 1), (rows + 2) * (cols + 1)]:
        for name, call in [("GetRowAtIndex", T.get_row_at_index), ("GetColumnAtIndex", T.get_column_at_index),
                           ("GetRowColumnExtentsAtIndex", T.get_row_column_extents_at_index)]:
            a.ask(label, f"{name}({i})", call, obj, i)
    for name, call in [("GetCaption", T.get_caption), ("GetSummary", T.get_summary),
                       ("GetNSelectedRows", T.get_n_selected_rows), ("GetSelectedRows", T.get_selected_rows),
                       ("GetNSelectedColumns", T.get_n_selected_columns),
                       ("GetSelectedColumns", T.get_selected_columns)]:
        a.ask(label, name, call, obj)
    # The cells' own questions (TableCell), of the first cell where there is
    # one, and the list's Selection questions at -1, n and n + 1.
    first = a.ask(label, "GetAccessibleAt(0, 0)", T.get_accessible_at, obj, 0, 0) if rows and cols else None
    if first is not None:
        for name, call in [("GetColumnSpan", CELL.get_column_span), ("GetRowSpan", CELL.get_row_span),
                           ("GetPosition", CELL.get_position), ("GetRowColumnSpan", CELL.get_row_column_span),
                           ("GetTable", CELL.get_table), ("GetColumnHeaderCells", CELL.get_column_header_cells),
                           ("GetRowHeaderCells", CELL.get_row_header_cells)]:
            a.ask(label, f"{name} of cell(0, 0)", call, first)
    children = max(1, rows * cols)
    for i in [-1, children, children + 1]:
        a.ask(label, f"IsChildSelected({i})", SEL.is_child_selected, obj, i)
        a.ask(label, f"GetSelectedChild({i})", SEL.get_selected_child, obj, i)
        a.ask(label, f"DeselectSelectedChild({i})", SEL.deselect_selected_child, obj, i)
        a.ask(label, f"DeselectChild({i})", SEL.deselect_child, obj, i)
        if not rows:
            a.ask(label, f"SelectChild({i})", SEL.select_child, obj, i)
    a.ask(label, "GetNSelectedChildren", SEL.get_n_selected_children, obj)
    return rows, cols


def held_took(a, obj, label):
    """What a hidden or greyed list with rows took of a choice the keys and
    the pointer could not make: its first row chosen, its first cell's
    actions."""
    took = []
    selected = a.ask(label, "GetNSelectedRows", T.get_n_selected_rows, obj, always=True)
    if a.ask(label, "AddRowSelection(0) of a hidden or greyed list", T.add_row_selection, obj, 0, always=True):
        took.append("AddRowSelection(0) answered done")
    cell = a.ask(label, "GetAccessibleAt(0, 0)", T.get_accessible_at, obj, 0, 0, always=True)
    if cell is not None and cell.get_action_iface() is not None:
        for i in range(Atspi.Action.get_n_actions(cell)):
            if a.ask(label, f"DoAction({i}) of cell(0, 0) of a hidden or greyed list", Atspi.Action.do_action,
                     cell, i, always=True):
                took.append(f"DoAction({i}) of cell(0, 0) answered done")
    if a.ask(label, "GetNSelectedRows", T.get_n_selected_rows, obj, always=True) != selected:
        took.append("its selection changed")
    return took


def chosen(role, name):
    lists = [n for n in os.environ.get("ATSPI_LISTS", "").split(",") if n]
    return not lists or name in lists or f"{role}:{name}" in lists


def main():
    pid, app = program(sys.argv)
    if app is None:
        return 2
    a = Asker(pid)
    lists = 0
    texts = 0
    took = []
    held = 0
    try:
        for window in [app.get_child_at_index(i) for i in range(app.get_child_count())]:
            if window is None:
                continue
            wname = window.get_name()
            for obj in walk(window, into):
                role = obj.get_role_name()
                name = obj.get_name()
                if obj.get_table_iface() is not None and chosen(role, name):
                    before = (a.asked, a.refused)
                    label = f"'{wname}' {role} '{name}'"
                    rows, cols = ask_table(a, obj, label)
                    if rows and cols and hidden_or_greyed(obj):
                        held += 1
                        took += [f"{label}: {what}" for what in held_took(a, obj, label)]
                    lists += 1
                    print(f"window '{wname}': {role} '{name}' rows {rows} columns {cols}: "
                          f"{a.asked - before[0]} questions answered ({a.refused - before[1]} refused)")
                if obj.get_text_iface() is not None:
                    texts += 1
                    for clip in [Atspi.TextClipType.NONE, Atspi.TextClipType.BOTH]:
                        a.ask(f"'{wname}' {role} '{name}'", "GetBoundedRanges", Atspi.Text.get_bounded_ranges,
                              obj, 0, 0, 2000, 2000, Atspi.CoordType.SCREEN, clip, clip)
        # Still answering after every question.
        a.ask("the program", "GetChildCount after", app.get_child_count, always=True)
        a.ask("the program", "the first window's name after", lambda: app.get_child_at_index(0).get_name(),
              always=True)
    except Stopped as s:
        print(f"STOPPED after {a.asked} questions: {s}")
        return 1
    except GLib.Error as e:
        print(f"STOPPED after {a.asked} questions walking the windows: {e.message}")
        return 1
    if not alive(pid):
        print("STOPPED: the program is gone after the questions")
        return 1
    for question, messages in sorted(a.errors.items()):
        print(f"{question} answered with an error: {'; '.join(sorted(messages))}")
    for what in took:
        print(f"TOOK (hidden or greyed): {what}")
    print(f"{lists} lists, trees and tables ({held} hidden or greyed, asked a choice) and {texts} texts: "
          f"{a.asked} questions answered ({a.refused} with an error), the program still answering")
    return 1 if took else 0


if __name__ == "__main__":
    sys.exit(main())
