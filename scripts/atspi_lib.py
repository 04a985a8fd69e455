"""What the AT-SPI question scripts share: the program found on the bus and
the objects of its windows walked."""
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
