#!/usr/bin/python3
"""A stand-in for a screen reader's hold on the keys: registers for the
events a reader listens to (which makes Qt's bridge take the program's keys)
and for every key stroke, synchronously, as Orca does; writes each key it is
told of, a line each ("press\t4"), and takes for itself the keys named
(their AT-SPI name, "*" for the keypad's multiply), as Orca takes its own
commands. Like Orca in its desktop layout it also takes its modifier, Insert
or KP_Insert, every key pressed while one is held down (Insert+h), the key's
release too, and the keypad's review keys, which it binds with no modifier
(NumLock off: KP_Home ... KP_Next, KP_Begin, KP_Delete, KP_Enter, KP_Add,
KP_Subtract, KP_Multiply, KP_Divide; by their keysym, whatever they type).
Run inside the D-Bus session of the program it listens to:

    listen_keys.py LOG READY [KEY...]

READY is a file made once the listener has registered. Ends on SIGTERM.

A file "pace" beside READY sets how the listener answers each key from then
on: a number of milliseconds it takes, or "stopped" (it answers nothing
until the word is gone, at most a minute); without it, it answers at once.
Each answer is written to the file "answers" beside READY as it is given
("press\t4\t<CLOCK_MONOTONIC, ms>"), for bench/keys/key_latency.
"""
import os
import signal
import sys
import time

import pyatspi


def pace_of(path):
    try:
        with open(path) as f:
            return f.read().strip()
    except OSError:
        return ""


def answer_at_pace(path):
    pace = pace_of(path)
    if pace == "stopped":
        until = time.monotonic() + 60
        while pace_of(path) == "stopped" and time.monotonic() < until:
            time.sleep(0.01)
    elif pace:
        time.sleep(int(pace) / 1000)


# The keypad's review keys (X keysyms): KP_Home to KP_Delete, KP_Enter,
# KP_Multiply, KP_Add, KP_Subtract, KP_Divide.
KEYPAD_REVIEW = set(range(0xFF95, 0xFFA0)) | {0xFF8D, 0xFFAA, 0xFFAB, 0xFFAD, 0xFFAF}


def main():
    log = open(sys.argv[1], "a", buffering=1)
    taken = set(sys.argv[3:])
    here = os.path.dirname(os.path.abspath(sys.argv[2]))
    pace = os.path.join(here, "pace")
    answers = open(os.path.join(here, "answers"), "a", buffering=1)
    # The reader's modifiers held down, and the keys pressed while one was
    # (by key code): their releases are the reader's too.
    modifiers = set()
    commands = set()

    def takes(event, pressed):
        name = event.event_string
        if name in ("Insert", "KP_Insert"):
            (modifiers.add if pressed else modifiers.discard)(event.hw_code)
            return True
        if pressed and modifiers:
            commands.add(event.hw_code)
            return True
        if not pressed and event.hw_code in commands:
            commands.discard(event.hw_code)
            return True
        return name in taken or event.id in KEYPAD_REVIEW

    def heard(event):
        pass

    def key(event):
        pressed = event.type == pyatspi.KEY_PRESSED_EVENT
        kind = "press" if pressed else "release"
        log.write("%s\t%s\n" % (kind, event.event_string))
        answer_at_pace(pace)
        answers.write("%s\t%s\t%.3f\n" % (kind, event.event_string, time.clock_gettime(time.CLOCK_MONOTONIC) * 1000))
        return takes(event, pressed)

    pyatspi.Registry.registerEventListener(heard, "object:", "window:", "focus:")
    # Unmodified, with Shift, Shift Lock or both: the keys the tests type.
    pyatspi.Registry.registerKeystrokeListener(key, mask=[0, 1, 2, 3], synchronous=True, preemptive=True)
    open(sys.argv[2], "w").close()
    signal.signal(signal.SIGTERM, lambda *_: pyatspi.Registry.stop())
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
