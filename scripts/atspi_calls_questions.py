#!/usr/bin/python3
"""Sends one program's objects on the accessibility bus raw D-Bus calls, as
any client or inspector may send them, and checks that every one is
answered, none ends the program and none that is malformed changes
anything or is answered done:

- each member of each interface an object describes (Introspect) is called
  with no arguments, too few, each argument of another type, one too many
  (a text set given a list of strings or a variant too): each must be
  answered with a D-Bus error;
- each member of an interface the object does not offer, called as it
  should be, and a member, interface or property no one has: an error;
- the properties interface likewise (Get, Set, GetAll with malformed
  arguments, a property no one has, a read-only one set, a value of another
  type): an error;
- GetAll of every interface the object describes must answer each
  property as Get answers it, and gdbus introspect (which asks GetAll) must
  answer;
- an insert at an offset the text does not have is answered not done;
- after each call the program must still answer, its windows and the texts
  asked unchanged.

One object is asked of each kind (role, interfaces, and whether it can be
reached: shown and not greyed), with the program itself and its cache.
Where the EN ISO 5199 window is held ready for Execute, Execute is then
pressed over the bus with Global chosen straight after (which greys it
until a shaft axis is given): no verdict may show; pressed again with the
shaft along X chosen, its verdict shows.

Usage: atspi_calls_questions.py PID [SECONDS]
Prints what each kind of object was asked and every wrong answer; exits 0
when every call was answered right and the program still answers, 1 when
one was not (or a call was never answered in SECONDS, 5 unless given), 2
when the program never showed on the accessibility bus.
"""
import re
import shutil
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

OBJECTS = "/org/a11y/atspi/accessible"
ROOT = OBJECTS + "/root"
PROPERTIES = "org.freedesktop.DBus.Properties"
ACCESSIBLE = "org.a11y.atspi.Accessible"
ATSPI = "org.a11y.atspi."
BOUND = 60  # seconds: no pace, a bound for a machine five times over its cores

# A value of each type a member takes, and of another type for it.
SAMPLE = {"i": 0, "u": 0, "s": "7", "b": True, "d": 7.0, "n": 0, "v": GLib.Variant("s", "7")}
OTHER = {"i": "s", "u": "s", "s": "i", "b": "s", "d": "s", "n": "s", "v": "i"}


# The members that act on their object (a press, the focus, an edit, a
# caret, a selection, a value, a place or size), asked here malformed only.
ACTS = re.compile(r"^(Do|Grab|Set|Insert|Delete|Cut|Paste|Copy|Add|Remove)")


class Stopped(Exception):
    pass


def alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().split(")")[-1].split()[0] != "Z"
    except OSError:
        return False


def a11y_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    got = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                            GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, 5000, None)
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return got.unpack()[0], Gio.DBusConnection.new_for_address_sync(got.unpack()[0], flags, None, None)


class Caller:
    def __init__(self, bus, name, pid, seconds):
        self.bus, self.name, self.pid, self.ms = bus, name, pid, int(seconds * 1000)
        self.calls = 0

    def send(self, path, interface, member, sig, values):
        """('reply', body) or ('error', name); Stopped when no answer came."""
        m = Gio.DBusMessage.new_method_call(self.name, path, interface or None, member)
        if sig:
            m.set_body(GLib.Variant(f"({sig})", tuple(values)))
        self.calls += 1
        try:
            r, _ = self.bus.send_message_with_reply_sync(m, Gio.DBusSendMessageFlags.NONE, self.ms, None)
        except GLib.Error as e:
            raise Stopped(f"{path} {interface}.{member}({sig}): no answer ({e.message})")
        if r.get_message_type() == Gio.DBusMessageType.ERROR:
            return "error", r.get_error_name()
        body = r.get_body()
        return "reply", body.unpack() if body is not None else ()

    def answered(self, path, interface, member, sig="", values=()):
        kind, got = self.send(path, interface, member, sig, values)
        if kind != "reply":
            raise Stopped(f"{path} {interface}.{member}({sig}) answered {got}")
        return got

    def still_answering(self, after):
        if not alive(self.pid):
            raise Stopped(f"the program is gone after {after}")
        self.answered(ROOT, PROPERTIES, "Get", "ss", (ACCESSIBLE, "Name"))


def find_program(bus, pid):
    until = time.time() + BOUND
    while time.time() < until:
        names = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames",
                              None, None, Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        for n in names:
            if not n.startswith(":"):
                continue
            try:
                owner = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                      "GetConnectionUnixProcessID", GLib.Variant("(s)", (n,)), None,
                                      Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
            except GLib.Error:
                continue
            if owner == pid:
                return n
        time.sleep(0.5)
    return None


def described(c, path):
    """The object's interfaces as it describes them: {interface: (methods
    {name: in-signature}, properties {name: (type, access)})}."""
    xml = c.answered(path, "org.freedesktop.DBus.Introspectable", "Introspect")[0]
    out = {}
    for i in ET.fromstring(xml).findall("interface"):
        methods = {m.get("name"): "".join(a.get("type") for a in m.findall("arg") if a.get("direction", "in") == "in")
                   for m in i.findall("method")}
        props = {p.get("name"): (p.get("type"), p.get("access")) for p in i.findall("property")}
        out[i.get("name")] = (methods, props)
    return out


def values_for(sig):
    return [SAMPLE[t] for t in sig]


def property_values(sig):
    """Arguments of signature sig for the properties interface: the first
    string an interface, the second a property of it, a variant a string."""
    if sig == "as":
        return [[ACCESSIBLE, "Name"]]
    strings = iter([ACCESSIBLE, "Name"])
    return [next(strings, "7") if t == "s" else GLib.Variant("s", "7") if t == "v" else SAMPLE[t] for t in sig]


def malformed(sig):
    """The argument lists a member of signature sig does not take, by name:
    (name, signature, values)."""
    out = []
    if sig:
        out.append(("no arguments", "", []))
    for k in range(1, len(sig)):
        out.append((f"the first {k} only", sig[:k], values_for(sig[:k])))
    out.append(("one too many", sig + "i", values_for(sig) + [0]))
    for k, t in enumerate(sig):
        wrong = OTHER.get(t)
        if wrong:
            s = sig[:k] + wrong + sig[k + 1:]
            out.append((f"argument {k + 1} a{'n' if wrong == 'i' else ''} {wrong}", s,
                        [SAMPLE[x] for x in s]))
    if sig == "s":
        out.append(("a list of strings", "as", [["7", "8"]]))
        out.append(("a variant", "v", [GLib.Variant("s", "7")]))
    return out


class Checker:
    def __init__(self, c):
        self.c = c
        self.wrong = []

    def snapshot(self, path, offers):
        """What a malformed call must leave as it was: the program's windows
        and the object's text."""
        windows = self.c.answered(ROOT, PROPERTIES, "Get", "ss", (ACCESSIBLE, "ChildCount"))[0]
        text = None
        if ATSPI + "Text" in offers:
            text = self.c.answered(path, ATSPI + "Text", "GetText", "ii", (0, -1))[0]
        return windows, text

    def refused(self, label, path, interface, member, sig, values, before, offers):
        kind, got = self.c.send(path, interface, member, sig, values)
        self.c.still_answering(f"{label}: {interface}.{member}({sig})")
        if kind != "error":
            self.wrong.append(f"ANSWERED: {label}: {interface}.{member}({sig}) gave {got}")
        after = self.snapshot(path, offers)
        if after != before:
            self.wrong.append(f"CHANGED: {label}: {interface}.{member}({sig}) left {after} (was {before})")
            return after
        return before

    def ask(self, label, path, known):
        """Every malformed call of every member of the object at path, every
        member of the interfaces known elsewhere it does not offer, and its
        properties; returns the calls made."""
        start = self.c.calls
        offers = described(self.c, path)
        listed = set(self.c.answered(path, ACCESSIBLE, "GetInterfaces")[0])
        atspi = {i for i in offers if i.startswith(ATSPI)}
        if atspi != listed:
            self.wrong.append(f"DESCRIBED: {label}: introspected {sorted(atspi)}, listed {sorted(listed)}")
        before = self.snapshot(path, offers)
        for interface in sorted(atspi):
            for member, sig in sorted(offers[interface][0].items()):
                for _, s, values in malformed(sig):
                    before = self.refused(label, path, interface, member, s, values, before, offers)
                # Well formed, a question that changes nothing is answered
                # (a reply, or an error where the bridge has no answer).
                if not ACTS.match(member):
                    self.c.send(path, interface, member, sig, values_for(sig))
                    self.c.still_answering(f"{label}: {interface}.{member}({sig})")
        for interface, (methods, _) in sorted(known.items()):
            if interface in offers:
                continue
            for member, sig in sorted(methods.items()):
                before = self.refused(label, path, interface, member, sig, values_for(sig), before, offers)
        for interface, member, sig, values in [
                (ATSPI + "Hypertext", "GetNLinks", "", []), (ACCESSIBLE, "GetAccessibleId", "", []),
                (None, "GetRole", "", []), (PROPERTIES, "GetAllOf", "s", [ACCESSIBLE])]:
            before = self.refused(label, path, interface, member, sig, values, before, offers)
        # The properties interface.
        for member, sig in {"Get": "ss", "Set": "ssv", "GetAll": "s"}.items():
            for _, s, _ in malformed(sig):
                before = self.refused(label, path, PROPERTIES, member, s, property_values(s), before, offers)
        for what, member, sig, values in [
                ("a property no one has", "Get", "ss", [ACCESSIBLE, "Colour"]),
                ("an interface no one has", "GetAll", "s", [ATSPI + "Hypertext"]),
                ("a read-only property set", "Set", "ssv", [ACCESSIBLE, "Name", GLib.Variant("s", "7")])]:
            before = self.refused(f"{label} ({what})", path, PROPERTIES, member, sig, values, before, offers)
        for interface in sorted(atspi):
            for prop, (ptype, access) in sorted(offers[interface][1].items()):
                if access == "readwrite":
                    wrong = GLib.Variant("s", "7") if ptype != "s" else GLib.Variant("i", 7)
                    before = self.refused(f"{label} ({prop} set of another type)", path, PROPERTIES, "Set", "ssv",
                                          [interface, prop, wrong], before, offers)
        # All of each interface's properties, as each is got.
        for interface in sorted(atspi) + [""]:
            all_props = self.c.answered(path, PROPERTIES, "GetAll", "s", (interface,))[0]
            wanted = {}
            for i in ([interface] if interface else sorted(atspi)):
                for prop in offers[i][1]:
                    wanted[prop] = self.c.answered(path, PROPERTIES, "Get", "ss", (i, prop))[0]
            if all_props != wanted:
                self.wrong.append(f"GETALL: {label}: {interface or 'every interface'} gave {all_props}, "
                                  f"Get gave {wanted}")
        # An insert where the text has no offset is refused, and said so.
        if ATSPI + "EditableText" in offers:
            n = self.c.answered(path, PROPERTIES, "Get", "ss", (ATSPI + "Text", "CharacterCount"))[0]
            for offset in [-1, n + 1, 2147483647]:
                got = self.c.answered(path, ATSPI + "EditableText", "InsertText", "isi", (offset, "7", 1))
                if got != (False,):
                    self.wrong.append(f"ANSWERED: {label}: an insert at {offset} of {n} gave {got}")
                if self.snapshot(path, offers) != before:
                    self.wrong.append(f"CHANGED: {label}: an insert at {offset} of {n} left "
                                      f"{self.snapshot(path, offers)} (was {before})")
        return self.c.calls - start


def kinds(c, path, seen, out, depth=0):
    """One object of each kind under path (the program itself first)."""
    try:
        role = c.answered(path, ACCESSIBLE, "GetRoleName")[0]
        interfaces = tuple(sorted(c.answered(path, ACCESSIBLE, "GetInterfaces")[0]))
        states = c.answered(path, ACCESSIBLE, "GetState")[0]
    except Stopped:
        return
    # AT-SPI states: 8 enabled, 25 showing (bits of the first word).
    reached = bool(states and states[0] & (1 << 8) and states[0] & (1 << 25))
    name = c.answered(path, PROPERTIES, "Get", "ss", (ACCESSIBLE, "Name"))[0]
    key = (role, interfaces, reached)
    if key not in seen:
        seen.add(key)
        out.append((path, f"{role} '{name[:40]}'{'' if reached else ' (hidden or greyed)'}"))
    if role in ("table", "tree table", "list", "tree", "table cell", "list item") and depth > 0:
        return  # a list's rows are asked by the table check
    for _, child in c.answered(path, ACCESSIBLE, "GetChildren")[0]:
        kinds(c, child, seen, out, depth + 1)


def children(c, path):
    """The object's children, none where it is gone (a control shown anew is
    a new object to a client)."""
    kind, got = c.send(path, ACCESSIBLE, "GetChildren", "", [])
    return [child for _, child in got[0]] if kind == "reply" else []


def about(c, path):
    """(role, name, states) of the object; None where it is gone."""
    got = []
    for interface, member, sig, values in [(ACCESSIBLE, "GetRoleName", "", []),
                                           (PROPERTIES, "Get", "ss", [ACCESSIBLE, "Name"]),
                                           (ACCESSIBLE, "GetState", "", [])]:
        kind, answer = c.send(path, interface, member, sig, values)
        if kind != "reply":
            return None
        got.append(answer[0])
    return tuple(got)


def by_name(c, path, role, name):
    for child in children(c, path):
        a = about(c, child)
        if a and a[0] == role and a[1].strip() == name:
            return child
        found = by_name(c, child, role, name)
        if found:
            return found
    return None


def texts(c, path):
    """The labels showing under path, by what they say."""
    out = []
    for child in children(c, path):
        a = about(c, child)
        if a and a[0] == "label" and a[2] and a[2][0] & (1 << 25):
            out.append(a[1])
        out += texts(c, child)
    return out


def press_race(c):
    """Execute pressed over the bus and Global chosen straight after, as two
    calls sent together: the press lands 100 ms later on a greyed Execute
    and must do nothing. Then the shaft along X and Execute again: the
    verdict shows. Wrong answers, or None where the window is not held."""
    window = None
    for _, w in c.answered(ROOT, ACCESSIBLE, "GetChildren")[0]:
        if "5199" in c.answered(w, PROPERTIES, "Get", "ss", (ACCESSIBLE, "Name"))[0]:
            window = w
    if window is None:
        return None
    execute = by_name(c, window, "push button", "Execute")
    global_axes = by_name(c, window, "radio button", "Global Axis System")
    if not (execute and global_axes):
        return [f"RACE: the EN ISO 5199 window holds no Execute or Global ({execute}, {global_axes})"]

    def verdicts():
        return [t for t in texts(c, window) if "NOZZLE" in t or "OVERLOADED" in t or "EXCEED" in t]

    def enabled(path):
        a = about(c, path)
        return bool(a and a[2] and a[2][0] & (1 << 8))

    wrong = []
    if verdicts() or not enabled(execute):
        return [f"RACE: the window is not ready for Execute: {verdicts()}"]
    # Both sent before either is answered: the press and the choice reach
    # the program together, well inside the click's 100 ms.
    calls = []
    for path in (execute, global_axes):
        m = Gio.DBusMessage.new_method_call(c.name, path, "org.a11y.atspi.Action", "DoAction")
        m.set_body(GLib.Variant("(i)", (0,)))
        calls.append(m)
    for m in calls:
        c.bus.send_message(m, Gio.DBusSendMessageFlags.NONE)
    # Both presses are made before a call sent after them is answered (the
    # event loop runs them in turn). The click lands 100 ms after it was
    # made, by the program's clock: once that much has passed here too, a
    # call answered after is answered after the landing.
    c.still_answering("Execute pressed with Global chosen after")
    time.sleep(0.15)
    c.still_answering("Execute pressed with Global chosen after")
    c.still_answering("Execute pressed with Global chosen after")
    if verdicts():
        wrong.append(f"RACE: Execute pressed then greyed by Global gave {verdicts()}")
    if enabled(execute):
        wrong.append("RACE: Execute is not greyed after Global")
    # The frame of the shaft axes shows with Global: its objects are new.
    shaft_x = by_name(c, window, "radio button", "X -direction")
    if not shaft_x:
        return wrong + ["RACE: no shaft axis X to choose after Global"]
    c.answered(shaft_x, "org.a11y.atspi.Action", "DoAction", "i", (0,))
    until = time.time() + BOUND
    while time.time() < until and not enabled(execute):
        time.sleep(0.1)
    c.answered(execute, "org.a11y.atspi.Action", "DoAction", "i", (0,))
    until = time.time() + BOUND
    while time.time() < until and not verdicts():
        time.sleep(0.1)
    if not verdicts():
        wrong.append("RACE: Execute pressed with the shaft along X gave no verdict")
    print(f"EN ISO 5199: Execute pressed then greyed by Global: no verdict; pressed with the shaft along X: "
          f"{verdicts()}")
    return wrong


def main():
    pid = int(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 5
    address, bus = a11y_bus()
    name = find_program(bus, pid)
    if name is None:
        print("the program never showed on the accessibility bus", file=sys.stderr)
        return 2
    c = Caller(bus, name, pid, seconds)
    check = Checker(c)
    try:
        until = time.time() + BOUND
        while c.answered(ROOT, PROPERTIES, "Get", "ss", (ACCESSIBLE, "ChildCount"))[0] == 0 and time.time() < until:
            time.sleep(0.5)
        sample = []
        kinds(c, ROOT, set(), sample)
        known = {}
        for path, _ in sample:
            for interface, spec in described(c, path).items():
                if interface.startswith(ATSPI):
                    known.setdefault(interface, spec)
        print(f"{len(sample)} kinds of object, interfaces {', '.join(i[len(ATSPI):] for i in sorted(known))}")
        for path, label in sample:
            asked = check.ask(label, path, known)
            print(f"{label}: {asked} calls")
        # Objects that are not there, and the bridge's cache.
        for path in [OBJECTS, OBJECTS + "/12345", OBJECTS + "/x"]:
            kind, got = c.send(path, ACCESSIBLE, "GetRole", "", [])
            c.still_answering(f"{path} GetRole")
            if kind != "error":
                check.wrong.append(f"ANSWERED: {path} GetRole gave {got}")
        c.answered(ROOT, "org.freedesktop.DBus.Peer", "Ping")
        cache = "/org/a11y/atspi/cache"
        c.answered(cache, "org.freedesktop.DBus.Introspectable", "Introspect")
        c.answered(cache, PROPERTIES, "GetAll", "s", ("org.a11y.atspi.Cache",))
        kind, got = c.send(cache, "org.a11y.atspi.Cache", "GetItems", "i", [0])
        c.still_answering("the cache's GetItems with an argument")
        if kind != "error":
            check.wrong.append(f"ANSWERED: the cache's GetItems with an argument gave {got}")
        # As an inspector shows an object: its description and every
        # property's value.
        if shutil.which("gdbus"):
            for path, label in sample[:4]:
                r = subprocess.run(["gdbus", "introspect", "--address", address, "--dest", name, "--object-path",
                                    path], capture_output=True, text=True, timeout=BOUND)
                c.still_answering(f"gdbus introspect of {label}")
                if r.returncode != 0 or "properties:" not in r.stdout:
                    check.wrong.append(f"INSPECTED: gdbus introspect of {label}: {r.returncode} {r.stderr.strip()}")
        race = press_race(c)
        if race is not None:
            check.wrong += race
    except Stopped as s:
        print(f"STOPPED after {c.calls} calls: {s}")
        return 1
    for w in check.wrong:
        print(w)
    print(f"{c.calls} calls answered, {len(check.wrong)} wrong; the program still answering")
    return 1 if check.wrong else 0


if __name__ == "__main__":
    sys.exit(main())
