#!/usr/bin/python3
"""Asks every text question of every label and field of one program's
windows over AT-SPI, as a screen reader's pointer and review do: the text
before, at and after each offset (from before the start to past the end)
for each boundary (character, word start and end, sentence start and end,
line start and end). Each text is asked once per role.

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
        print(f"window '{window.get_name()}': {controls} texts asked")
    print(f"{asked} questions asked, {wrong} answered wrong")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
