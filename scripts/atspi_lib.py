"""What the AT-SPI question scripts share: the program found on the bus, the
objects of its windows walked and the controls the keys and the pointer
cannot reach."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def find_app(pid, wait):
    """The program with process id pid once it shows a window on the bus,
    waiting up to wait seconds; None if it never does."""
    until = time.time() + wait
    while time.time() < until:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
                    return app
            except GLib.Error:
                pass
        time.sleep(0.5)
    return None


def walk(obj, into=lambda obj: True):
    """obj and every object under it, the children of those into() refuses
    left out."""
    yield obj
    if not into(obj):
        return
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            yield from walk(child, into)


def hidden_or_greyed(obj):
    """A control the keys and the pointer cannot reach: greyed, or hidden (a
    control under a panel is not showing either, but keeps its extent)."""
    states = obj.get_state_set()
    if not states.contains(Atspi.StateType.ENABLED):
        return True
    if states.contains(Atspi.StateType.SHOWING) or obj.get_component_iface() is None:
        return False
    box = Atspi.Component.get_extents(obj, Atspi.CoordType.SCREEN)
    return box.width <= 0 and box.height <= 0


def program(argv):
    """The program the arguments name (PID [SECONDS]), its questions given
    SECONDS (5 unless given) to be answered: (pid, app), app None (and said)
    when it never showed on the bus."""
    pid = int(argv[1])
    seconds = float(argv[2]) if len(argv) > 2 else 5
    Atspi.set_timeout(int(seconds * 1000), int(seconds * 1000))
    app = find_app(pid, 60)
    if app is None:
        print("the program never showed on the accessibility bus", file=sys.stderr)
    return pid, app
