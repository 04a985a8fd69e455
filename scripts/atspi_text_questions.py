#!/usr/bin/python3
"""Asks every text question of every label and field of one program's
windows over AT-SPI, as a screen reader's pointer and review do: the text
before, at and after each offset (from before the start to past the end)
for each boundary (character, word start and end, sentence start and end,
line start and end); and, of every text, a caret, a selection, a piece, an
extent and the extent of a range at offsets the text does not have (before
its start, past its end, 2147483647, a range ending before it starts), and
of every editable text those edits too: each refused at once, the text
unchanged. An editable text a person could type into is given inserts
whose length is past the text sent (the UTF-8 bytes of "°C", 20, 2147483647):
each takes the text sent and no more, and is taken back. Each text is asked
once per role. Every control hidden (not showing, with no extent) or greyed,
with or without a text, is asked its actions, a caret and every edit: each
answered "not done" at once, nothing changed and no window opened. A hidden
control is no one's child on the bus: those the held windows list by path
(ATSPI_READY names the file the program made as they showed, a path and a
name a line) are asked the same by path, raw, and asked their name, parent
and index in it (-1), each answered.

Usage: atspi_text_questions.py PID [SECONDS]
ATSPI_HELD_EXPECTED=1 in the environment fails the check where the windows
held no hidden or greyed button and field to ask.
Prints one line per window walked and every wrong answer; exits 0 when every
question was answered right, 1 when one was not or the program stopped
answering (a question unanswered in SECONDS, 5 unless given), 2 when the
program never showed on the accessibility bus.
"""
import os
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_calls_questions import ACCESSIBLE, PROPERTIES, ROOT, Caller, Stopped, a11y_bus, find_program  # noqa: E402
from atspi_lib import hidden_or_greyed, program, walk  # noqa: E402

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
        ("range extent to 2147483647", False, lambda o: T.get_range_extents(o, 0, INT_MAX, Atspi.CoordType.SCREEN)),
        ("range extent from 2147483642 to 2147483647", False,
         lambda o: T.get_range_extents(o, INT_MAX - 5, INT_MAX, Atspi.CoordType.SCREEN)),
        ("range extent from -1", False, lambda o: T.get_range_extents(o, -1, n, Atspi.CoordType.SCREEN)),
    ]


def refused(obj, n, text, editable, label):
    """The out-of-range calls the text took (its text, caret or selection
    changed, or a piece given), by name; None when one was never answered
    (said with label, the control as asked before)."""
    took = []
    for name, edits, call in out_of_range(n):
        if edits and not editable:
            continue
        caret = T.get_caret_offset(obj)
        selections = T.get_n_selections(obj)
        try:
            got = call(obj)
        except GLib.Error as e:
            print(f"NO ANSWER: {label}: {name}: {e.message}")
            return None
        after = T.get_text(obj, 0, -1) or ""
        if after != text or T.get_caret_offset(obj) != caret or T.get_n_selections(obj) != selections:
            took.append(f"{name} left \"{after[:40]}\" caret {T.get_caret_offset(obj)}")
        elif isinstance(got, str) and got:
            took.append(f"{name} gave \"{got[:40]}\"")
        elif isinstance(got, Atspi.Rect) and (got.width > 0 or got.height > 0):
            took.append(f"{name} gave an extent {got.x}, {got.y}, {got.width} x {got.height}")
    return took


# Inserts whose length is past the text they send: AT-SPI counts a length in
# UTF-8 bytes ("°C" is 3), a tool may send any.
LONG_INSERTS = [("°C", 3), ("12", 20), ("12", INT_MAX)]


def inserts_took(obj, text, label):
    """The inserts with a length past the text sent that put in anything but
    the text sent (each taken back after), by what they left; None when one
    was never answered."""
    took = []
    for sent, length in LONG_INSERTS:
        name = f"insert of \"{sent}\" with length {length}"
        try:
            E.insert_text(obj, 0, sent, length)
            after = T.get_text(obj, 0, -1) or ""
        except GLib.Error as e:
            print(f"NO ANSWER: {label}: {name}: {e.message}")
            return None
        if after == text:
            continue  # refused by the field (its validator, its length)
        if after != sent + text:
            took.append(f"{name} left {after[:40]!r}")
        try:
            E.delete_text(obj, 0, len(after) - len(text))
        except GLib.Error:
            pass
    return took


def held_calls(obj):
    """What an assistive tool could make a hidden or greyed control do:
    (name, call) for each of its actions, a caret and every edit."""
    calls = []
    if obj.get_action_iface() is not None:
        for i in range(Atspi.Action.get_n_actions(obj)):
            calls.append((f"action '{Atspi.Action.get_action_name(obj, i)}'",
                          lambda o, i=i: Atspi.Action.do_action(o, i)))
    if obj.get_text_iface() is not None:
        calls.append(("caret at 0", lambda o: T.set_caret_offset(o, 0)))
    if obj.get_editable_text_iface() is not None:
        calls += [("insert of \"7\"", lambda o: E.insert_text(o, 0, "7", 1)),
                  ("text set to \"7\"", lambda o: E.set_text_contents(o, "7")),
                  ("its text deleted", lambda o: E.delete_text(o, 0, T.get_character_count(o))),
                  ("its text cut", lambda o: E.cut_text(o, 0, T.get_character_count(o))),
                  ("paste at 0", lambda o: E.paste_text(o, 0))]
    return calls


def held_took(app, obj, label):
    """The calls a hidden or greyed control took: answered done, its text or
    caret changed, or a window opened; None when one was never answered."""
    took = []
    for name, call in held_calls(obj):
        windows = app.get_child_count()
        text = T.get_text(obj, 0, -1) if obj.get_text_iface() is not None else None
        caret = T.get_caret_offset(obj) if text is not None else None
        try:
            done = call(obj)
        except GLib.Error as e:
            print(f"NO ANSWER: {label}: {name}: {e.message}")
            return None
        if done:
            took.append(f"{name} answered done")
        if text is not None and (T.get_text(obj, 0, -1) != text or T.get_caret_offset(obj) != caret):
            took.append(f"{name} left \"{(T.get_text(obj, 0, -1) or '')[:40]}\" caret {T.get_caret_offset(obj)}")
        if app.get_child_count() != windows:
            took.append(f"{name} opened a window")
    return took


ATSPI_TEXT = "org.a11y.atspi.Text"
ATSPI_ACTION = "org.a11y.atspi.Action"
ATSPI_EDITABLE = "org.a11y.atspi.EditableText"


def hidden_by_path(pid, seconds, listed):
    """The hidden controls the file lists asked by path, raw: (asked,
    buttons, fields, wrong), or None when one was never answered."""
    _, bus = a11y_bus()
    name = find_program(bus, pid)
    if name is None:
        print("the program is not on the accessibility bus")
        return None
    c = Caller(bus, name, pid, seconds)
    asked = buttons = fields = wrong = 0
    for line in open(listed).read().splitlines():
        path, _, cname = line.partition(" ")
        label = f"hidden '{cname}' by path"
        try:
            c.answered(path, PROPERTIES, "Get", "ss", (ACCESSIBLE, "Name"))
            c.answered(path, PROPERTIES, "Get", "ss", (ACCESSIBLE, "Parent"))
            index = c.answered(path, ACCESSIBLE, "GetIndexInParent")[0]
            if index != -1:
                wrong += 1
                print(f"REACHED: {label}: index {index} in its parent")
            offers = c.answered(path, ACCESSIBLE, "GetInterfaces")[0]
            has_text = ATSPI_TEXT in offers
            before = c.answered(path, ATSPI_TEXT, "GetText", "ii", (0, -1))[0] if has_text else None
            caret = c.answered(path, PROPERTIES, "Get", "ss", (ATSPI_TEXT, "CaretOffset"))[0] if has_text else None
            windows = c.answered(ROOT, PROPERTIES, "Get", "ss", (ACCESSIBLE, "ChildCount"))[0]
            calls = []
            if ATSPI_ACTION in offers:
                n = c.answered(path, PROPERTIES, "Get", "ss", ("org.a11y.atspi.Action", "NActions"))[0]
                calls += [(f"action {i}", "org.a11y.atspi.Action", "DoAction", "i", (i,)) for i in range(n)]
            if has_text:
                calls.append(("caret at 0", ATSPI_TEXT, "SetCaretOffset", "i", (0,)))
            if ATSPI_EDITABLE in offers:
                fields += 1
                calls += [("insert of \"7\"", ATSPI_EDITABLE, "InsertText", "isi", (0, "7", 1)),
                          ("text set to \"7\"", ATSPI_EDITABLE, "SetTextContents", "s", ("7",)),
                          ("its text deleted", ATSPI_EDITABLE, "DeleteText", "ii", (0, len(before or ""))),
                          ("its text cut", ATSPI_EDITABLE, "CutText", "ii", (0, len(before or ""))),
                          ("paste at 0", ATSPI_EDITABLE, "PasteText", "i", (0,))]
            elif ATSPI_ACTION in offers and not has_text:
                buttons += 1
            for what, interface, member, sig, values in calls:
                kind, got = c.send(path, interface, member, sig, values)
                asked += 1
                took = []
                if kind == "reply" and got and got[0] is True:
                    took.append("answered done")
                if has_text and (c.answered(path, ATSPI_TEXT, "GetText", "ii", (0, -1))[0] != before or
                                 c.answered(path, PROPERTIES, "Get", "ss", (ATSPI_TEXT, "CaretOffset"))[0] != caret):
                    took.append("changed its text or caret")
                if c.answered(ROOT, PROPERTIES, "Get", "ss", (ACCESSIBLE, "ChildCount"))[0] != windows:
                    took.append("opened a window")
                for t in took:
                    wrong += 1
                    print(f"TOOK: {label}: {what} {t}")
        except Stopped as e:
            print(f"NO ANSWER: {label}: {e}")
            return None
    return asked, buttons, fields, wrong


def main():
    _, app = program(sys.argv)
    if app is None:
        return 2
    wrong = 0
    asked = 0
    seen = set()
    held = {"button": 0, "field": 0}
    for window in [app.get_child_at_index(i) for i in range(app.get_child_count())]:
        if window is None:
            continue
        wname = window.get_name()
        controls = 0
        for obj in walk(window):
            try:
                if obj is not window and hidden_or_greyed(obj) and held_calls(obj):
                    label = f"{obj.get_role_name()} '{obj.get_name()}' (hidden or greyed)"
                    took = held_took(app, obj, label)
                    if took is None:
                        return 1
                    asked += 1
                    if obj.get_editable_text_iface() is not None:
                        held["field"] += 1
                    elif obj.get_action_iface() is not None and obj.get_text_iface() is None:
                        held["button"] += 1
                    for what in took:
                        wrong += 1
                        print(f"TOOK: {label}: {what}")
                if obj.get_text_iface() is None:
                    continue
                n = Atspi.Text.get_character_count(obj)
                text = Atspi.Text.get_text(obj, 0, n) or ""
                role = obj.get_role_name()
                name = obj.get_name()
            except GLib.Error as e:
                print(f"no answer reading a control of '{wname}': {e.message}")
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
            editable = obj.get_editable_text_iface() is not None
            label = f"{role} '{name}' \"{text}\""
            took = refused(obj, n, text, editable, label)
            if took is not None and editable:
                long_took = inserts_took(obj, text, label)
                took = None if long_took is None else took + long_took
            if took is None:
                return 1
            asked += 1
            for what in took:
                wrong += 1
                print(f"TOOK: {role} '{name}' \"{text}\": {what}")
        print(f"window '{wname}': {controls} texts asked")
    listed = os.environ.get("ATSPI_READY")
    if listed and os.path.getsize(listed) > 0:
        by_path = hidden_by_path(int(sys.argv[1]), float(sys.argv[2]) if len(sys.argv) > 2 else 5, listed)
        if by_path is None:
            return 1
        asked += by_path[0]
        held["button"] += by_path[1]
        held["field"] += by_path[2]
        wrong += by_path[3]
    print(f"{asked} questions asked, {wrong} answered wrong; hidden or greyed: {held['button']} buttons, "
          f"{held['field']} fields asked")
    if os.environ.get("ATSPI_HELD_EXPECTED") and not (held["button"] and held["field"]):
        print("the windows held no hidden or greyed button or field to ask")
        return 1
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
