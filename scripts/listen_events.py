#!/usr/bin/python3
"""Listens on the accessibility bus as a screen reader does and writes each
event it hears, a line each: the time (seconds, as `date +%s.%N` gives it)
and the event's type ("object:property-change:accessible-name").

It asks the program nothing back (no name, no role), so it never slows what
it counts. Run inside the D-Bus session of the program it listens to:

    listen_events.py LOG [READY]

READY, where given, is a file made once the listener has registered.
Ends on SIGTERM.
"""
import signal
import sys
import time

import pyatspi


def main():
    log = open(sys.argv[1], "a", buffering=1)

    def heard(event):
        log.write("%.3f\t%s\n" % (time.time(), event.type))

    # Every kind of event a program's objects send a reader: what Orca
    # listens to, and more.
    pyatspi.Registry.registerEventListener(heard, "object:", "window:", "focus:")
    if len(sys.argv) > 2:
        open(sys.argv[2], "w").close()
    signal.signal(signal.SIGTERM, lambda *_: pyatspi.Registry.stop())
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
