"""Reads every window the main menu opens over AT-SPI, as a screen reader
does, closes each by Alt+F4 (answering the quit question a module asks with
Return), then ends the program by Alt+F4 on the main menu and its question:
the check around it (scripts/atspi-quit-check.sh) looks at how the program
ended. The first module with a Save has its File Manager opened and read
too.

Usage: atspi_quit.py PID
Exits 0 once the main menu's quit is answered; 1 (and says why) when a
window never opens or never closes, or a question is never answered."""
import subprocess
import sys
import time

from atspi_lib import find_app, walk
from gi.repository import Atspi, GLib

CHECK_OUT = "Check out the program and its features."
BOUND = 60  # seconds: no pace, a bound for a machine five times over its cores


def showing(obj):
    try:
        return obj.get_state_set().contains(Atspi.StateType.SHOWING)
    except GLib.Error:
        return False


def windows(app):
    return [w for w in (app.get_child_at_index(i) for i in range(app.get_child_count()))
            if w is not None and showing(w)]


def until(what, test):
    end = time.time() + BOUND
    while time.time() < end:
        got = test()
        if got:
            return got
        time.sleep(0.2)
    raise SystemExit(f"atspi-quit: {what} within {BOUND} s")


def button(window, name):
    for obj in walk(window):
        try:
            if obj.get_role_name() in ("push button", "radio button") and obj.get_name() == name and showing(obj):
                return obj
        except GLib.Error:
            pass
    return None


def press(obj):
    Atspi.Action.do_action(obj, 0)


def read(window):
    """Every object of the window, its text, its table's cells and headers, as
    a screen reader reviewing it asks."""
    for obj in walk(window):
        try:
            obj.get_name()
            obj.get_role_name()
            obj.get_state_set()
            if obj.get_text_iface() is not None:
                Atspi.Text.get_text(obj, 0, Atspi.Text.get_character_count(obj))
            if obj.get_table_iface() is not None:
                rows = min(Atspi.Table.get_n_rows(obj), 20)
                cols = min(Atspi.Table.get_n_columns(obj), 10)
                for r in range(rows):
                    for c in range(cols):
                        cell = Atspi.Table.get_accessible_at(obj, r, c)
                        if cell is not None:
                            cell.get_name()
                for c in range(cols):
                    Atspi.Table.get_column_header(obj, c)
        except GLib.Error as e:
            raise SystemExit(f"atspi-quit: no answer reading '{window.get_name()}': {e.message}")


def ended(pid):
    """The program has ended: gone, or ended and not yet waited for by the
    shell that started it."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def close(app, window, others):
    """Alt+F4 on the window; a question it asks answered by Return once it
    can be read; back once only `others` show."""
    name = window.get_name()
    key("alt+F4")
    end = time.time() + BOUND
    while time.time() < end:
        now = windows(app)
        left = [w for w in now if w.get_name() not in others]
        if not left:
            return
        if any(w.get_name() != name for w in left):
            time.sleep(0.3)  # Return again while it stays: a key before it can be read answers nothing
            key("Return")
            time.sleep(0.3)
        time.sleep(0.2)
    raise SystemExit(f"atspi-quit: '{name}' never closed")


def main():
    pid = int(sys.argv[1])
    Atspi.set_timeout(BOUND * 1000, BOUND * 1000)
    app = find_app(pid, BOUND)
    if app is None:
        print("atspi-quit: the program never showed on the accessibility bus", file=sys.stderr)
        return 1
    start = until("no start window", lambda: next((w for w in windows(app) if button(w, CHECK_OUT)), None))
    press(button(start, CHECK_OUT))
    help_ok = until("no help after the start", lambda: next(
        (b for w in windows(app) if w.get_name() != start.get_name() for b in [button(w, "OK")] if b), None))

    def menu_after_ok():
        # Pressed again until the menu shows: a press before the message can
        # be read is held back, as a key is.
        found = next((w for w in windows(app) if "Main Menu" in w.get_name()), None)
        if found is None and help_ok.get_state_set().contains(Atspi.StateType.SHOWING):
            time.sleep(0.3)
            press(help_ok)
        return found

    menu = until("no main menu", menu_after_ok)
    pressed = set()
    saved = False
    read_windows = 0
    while True:
        todo = [o for o in walk(menu) if showing(o) and o.get_role_name() == "push button"
                and o.get_name() not in pressed]
        if not todo:
            break
        b = todo[0]
        pressed.add(b.get_name())
        before = {w.get_name() for w in windows(app)}
        press(b)
        end = time.time() + 5
        opened = None
        while time.time() < end and opened is None:
            opened = next((w for w in windows(app) if w.get_name() not in before), None)
            time.sleep(0.2)
        if opened is None:
            continue  # a button that changes the menu itself (the rotating equipment column)
        time.sleep(1)
        opened = until(f"'{b.get_name()}' never settled", lambda: next(
            (w for w in windows(app) if w.get_name() not in before), None))
        read(opened)
        read_windows += 1
        save = None if saved else button(opened, "Save")
        if save is not None:
            saved = True
            inner = before | {opened.get_name()}
            press(save)
            manager = until("no File Manager", lambda: next(
                (w for w in windows(app) if w.get_name() not in inner), None))
            time.sleep(1)
            read(manager)
            read_windows += 1
            key("Escape")
            until("the File Manager never closed", lambda: all(w.get_name() in inner for w in windows(app)))
        close(app, opened, before)
    print(f"atspi-quit: {read_windows} windows read and closed")
    if read_windows < 20:
        print("atspi-quit: fewer windows opened than the main menu has", file=sys.stderr)
        return 1
    key("alt+F4")
    # Return once the question shows, again while it stays (a key before it
    # can be read answers nothing), until the program is gone.
    end = time.time() + BOUND
    while time.time() < end:
        if ended(pid):
            return 0
        try:
            if any(w.get_name() != menu.get_name() for w in windows(app)):
                time.sleep(0.3)
                key("Return")
        except GLib.Error:
            pass  # the program going
        time.sleep(0.3)
    print("atspi-quit: the main menu's quit question was never answered", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
