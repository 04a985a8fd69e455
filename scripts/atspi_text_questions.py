#!/usr/bin/python3
"""Asks every text question of every label and field of one program's
windows over AT-SPI, as a screen reader's pointer and review do: the text
before, at and after each offset (from before the start to past the end)
for each boundary (character, word start and end, sentence start and end,
line start and end); and, of every text, a caret, a selection, a piece and
an extent at offsets the text does not have (before its start, past its end,
2147483647, a range ending before it starts), and of every editable text
those edits too: each refused at once, the text unchanged. Each text is
asked once per role.

Usage: atspi_text_questions.py PID [SECONDS]
Prints one line per window walked and every wrong answer; exits 0 when every
question was answered right, 1 when one was not or the program stopped
answering (a question unanswered in SECONDS, 5 unless given), 2 when the
program never showed on the accessibility bus.
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_lib import program, walk  # noqa: E402

B = Atspi.TextBoundaryType
BOUNDARIES = [("char", B.CHAR), ("word start", B.WORD_START), ("word end", B.WORD_END),
              ("sentence start", B.SENTENCE_START), ("sentence end", B.SENTENCE_END),
              ("line start", B.LINE_START), ("line end", B.LINE_END)]
SIDES = [("before", Atspi.Text.get_text_before_offset), ("at", Atspi.Text.get_text_at_offset),
         ("after", Atspi.Text.get_text_after_offset)]


def right(side, offset, n, text, got):
    start, end, piece = got.start_offset, got.end_offset, got.content or ""
    if start == end and piece == "":
        return True  # nothing to give
    if not (0 <= start < end <= n) or piece != text[start:end]:
        return False
    if side == "before":
        return end <= offset
    if side == "at":
        return start <= offset < end or (offset == n and end == n)
    return start > offset


INT_MAX = 2147483647
E = Atspi.EditableText
T = Atspi.Text


def out_of_range(n):
    """The calls at offsets a text of n characters does not have, by name:
    (name, editable only, call)."""
    return [
        ("insert at 2147483647", True, lambda o: E.insert_text(o, INT_MAX, "abc", 3)),
        ("insert at -1", True, lambda o: E.insert_text(o, -1, "abc", 3)),
        ("insert past the end", True, lambda o: E.insert_text(o, n + 1, "abc", 3)),
        ("delete to 2147483647", True, lambda o: E.delete_text(o, 0, INT_MAX)),
        ("delete ending before it starts", True, lambda o: E.delete_text(o, n, n - 1)),
        ("caret at 2147483647", False, lambda o: T.set_caret_offset(o, INT_MAX)),
        ("caret at -1", False, lambda o: T.set_caret_offset(o, -1)),
        ("selection past the end", False, lambda o: T.add_selection(o, 0, n + 1)),
        ("selection ending before it starts", False, lambda o: T.add_selection(o, n, n - 1)),
        ("text to 2147483647", False, lambda o: T.get_text(o, 0, INT_MAX)),
        ("extent at 2147483647", False, lambda o: T.get_character_extents(o, INT_MAX, Atspi.CoordType.SCREEN)),
    ]


def refused(obj, n, text, editable):
    """The out-of-range calls the text took (its text, caret or selection
    changed, or a piece given), by name; None when one was never answered."""
    took = []
    for name, edits, call in out_of_range(n):
        if edits and not editable:
            continue
        caret = T.get_caret_offset(obj)
        selections = T.get_n_selections(obj)
        try:
            got = call(obj)
        except GLib.Error as e:
            print(f"NO ANSWER: {obj.get_role_name()} '{obj.get_name()}' \"{text}\": {name}: {e.message}")
            return None
        after = T.get_text(obj, 0, -1) or ""
        if after != text or T.get_caret_offset(obj) != caret or T.get_n_selections(obj) != selections:
            took.append(f"{name} left \"{after[:40]}\" caret {T.get_caret_offset(obj)}")
        elif isinstance(got, str) and got:
            took.append(f"{name} gave \"{got[:40]}\"")
    return took


def main():
    _, app = program(sys.argv)
    if app is None:
        return 2
    wrong = 0
    asked = 0
    seen = set()
    for window in [app.get_child_at_index(i) for i in range(app.get_child_count())]:
        if window is None:
            continue
        controls = 0
        for obj in walk(window):
            try:
                if obj.get_text_iface() is None:
                    continue
                n = Atspi.Text.get_character_count(obj)
                text = Atspi.Text.get_text(obj, 0, n) or ""
                role = obj.get_role_name()
                name = obj.get_name()
            except GLib.Error as e:
                print(f"no answer reading a control of '{window.get_name()}': {e.message}")
                return 1
            if (role, text) in seen:
                continue
            seen.add((role, text))
            controls += 1
            for bname, boundary in BOUNDARIES:
                for sname, ask in SIDES:
                    for offset in range(-1, n + 2):
                        try:
                            got = ask(obj, offset, boundary)
                        except GLib.Error as e:
                            print(f"NO ANSWER: {role} '{name}' \"{text}\": {sname} offset {offset} {bname}: "
                                  f"{e.message}")
                            return 1
                        asked += 1
                        if not right(sname, offset, n, text, got):
                            wrong += 1
                            print(f"WRONG: {role} '{name}' \"{text}\": {sname} offset {offset} {bname}: "
                                  f"\"{got.content}\" {got.start_offset} {got.end_offset}")
            took = refused(obj, n, text, obj.get_editable_text_iface() is not None)
            if took is None:
                return 1
            asked += 1
            for what in took:
                wrong += 1
                print(f"TOOK: {role} '{name}' \"{text}\": {what}")
        print(f"window '{window.get_name()}': {controls} texts asked")
    print(f"{asked} questions asked, {wrong} answered wrong")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
