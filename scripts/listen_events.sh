#!/usr/bin/env bash
# Counts what each Execute of a window test tells a screen reader: the events
# the program sends on the accessibility bus, heard by a listener of its own
# (scripts/listen_events.py, through pyatspi as Orca listens), from the click
# on Execute until the next click, and prints them per Execute with their
# kinds. Orca drops name, description, text and "showing" events once a
# hundred wait ("DELUGE"), so an Execute has to stay well inside that.
#
# Headless: Xvfb on a display no other X server holds, a D-Bus session with
# the accessibility bus and openbox as the window manager. The test holds
# each window on view before each click until the listener has heard nothing
# for 1.5 s (KARVELL_LISTEN_HANDSHAKE), so each click's events are its own.
#
# Needs (apt-get install): xvfb at-spi2-core dbus-x11 python3-pyatspi openbox.
# CI does not run it.
#
# Usage: scripts/listen_events.sh <test binary> <gtest filter> <Execute control>
#   <Execute control>  the clicks counted ("*": every click)
#        scripts/listen_events.sh modules [build dir]
#   modules   one run of each module's window with a verdict or note said at
#             each Execute (the build dir: build-asan unless given)
#   LISTEN_DISPLAY=:N  a fixed display (else the first free one from :150)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = modules ]; then
  tests=${2:-build-asan}/tests
  status=0
  while IFS='|' read -r module bin filter execute; do
    echo "== $module ($filter)"
    "$0" "$tests/$bin" "$filter" "$execute" || status=$?
  done <<'MODULES'
loops|loops_tests|LoopWindow.OverstressedPointsAreSaidAtEachExecute|Command4
external pressure|external_tests|ExternalWindow.BelowChartTemperatureReadsTheLowestCurve|Command1
reducer|reducer_tests|ReducerWindow.TheSummaryVerdictIsSaidAtEachExecute|Commexec
tee|branch_tests|TeeWindow.StopClearsTheEarlierRun|Cmdcalc
components|components_tests|*VerdictsAreSaidAtEachExecute*|Command7
supports|supports_tests|SupportWindow.VerdictsAndTheWeldLegWarningAreSaidAtEachExecute|Cmdcalc
clamp|clamp_tests|*SaidAtEachExecute*|Commandexec
acoustic|acoustic_tests|*SaidAtEachExecute*|Command1
psv|psv_tests|*SaidAtEachExecute*|Cmdcalc
EN ISO 5199|en5199_tests|*SaidAtEachExecute*|Comexecute
spans|spans_tests|*SaidAtEachExecute*|Comexec
wall thickness|wallthk_tests|*SaidAtEachExecute*|Command5
trunnion|trunnion_tests|*SaidAtEachExecute*|Commexec
flange|flange_tests|*SaidAtEachExecute*|Commandexec
MODULES
  exit "$status"
fi
bin=${1:?test binary}
filter=${2:?gtest filter}
execute=${3:?the name of the Execute control}
# Debian's Python, where python3-pyatspi installs (a python3 of a user's own
# earlier on the path lacks it).
py=/usr/bin/python3
for tool in Xvfb dbus-run-session $py; do
  command -v "$tool" >/dev/null || {
    echo "listen_events: $tool is missing: apt-get install xvfb at-spi2-core dbus-x11 python3-pyatspi openbox" >&2
    exit 2
  }
done
$py -c "import pyatspi" 2>/dev/null || { echo "listen_events: apt-get install python3-pyatspi" >&2; exit 2; }
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "listen_events: $launcher is missing: apt-get install at-spi2-core" >&2; exit 2; }
[ -x "$bin" ] || { echo "listen_events: $bin is not built" >&2; exit 2; }
if [ -z "$("$bin" --gtest_list_tests --gtest_filter="$filter" 2>/dev/null | grep '^ ')" ]; then
  echo "listen_events: no test of $bin matches '$filter'" >&2
  exit 2
fi

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "${KEEP:-}" ] && echo "listen_events: logs kept in $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT

start_xvfb() {
  Xvfb "$1" -screen 0 1400x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 30); do
    [ -e "/tmp/.X11-unix/X${1#:}" ] && kill -0 "$xvfb" 2>/dev/null && return 0
    kill -0 "$xvfb" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}
if [ -n "${LISTEN_DISPLAY:-}" ]; then
  display=$LISTEN_DISPLAY
  start_xvfb "$display" || { echo "listen_events: Xvfb did not start on $display" >&2; exit 1; }
else
  display=
  for n in $(seq 150 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    start_xvfb ":$n" && { display=:$n; break; }
  done
  [ -n "$display" ] || { echo "listen_events: no free display from :150 to :199" >&2; exit 1; }
fi

cat >"$work/session.sh" <<EOF
set -u
stop() { kill \$(jobs -p) 2>/dev/null; sleep 0.5; kill -9 \$(jobs -p) 2>/dev/null; }
trap stop EXIT
export DISPLAY=$display QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
$launcher --launch-immediately >"$work/atspi.log" 2>&1 &
command -v openbox >/dev/null && { openbox >/dev/null 2>&1 & }
$py scripts/listen_events.py "$work/events.log" "$work/listening" 2>"$work/listener.err" &
for _ in \$(seq 50); do [ -e "$work/listening" ] && break; sleep 0.2; done
[ -e "$work/listening" ] || { echo "listen_events: the listener did not start:" >&2; cat "$work/listener.err" >&2; exit 1; }
touch "$work/events.log"
# Nothing heard for 1.5 s (a minute at most).
quiet() {
  local size=-1 still=0
  for _ in \$(seq 200); do
    local now=\$(stat -c %s "$work/events.log")
    if [ "\$now" = "\$size" ]; then still=\$((still + 1)); [ \$still -ge 5 ] && return; else still=0; fi
    size=\$now
    sleep 0.3
  done
}
KARVELL_LISTEN_SECONDS=2 KARVELL_LISTEN_HANDSHAKE="$work" "$bin" --gtest_filter="$filter" >"$work/test.log" 2>&1 &
test=\$!
while kill -0 \$test 2>/dev/null; do
  if [ -e "$work/waiting" ] && [ ! -e "$work/go" ]; then
    quiet
    printf '%s\t%s\n' "\$(date +%s.%N)" "\$(cat "$work/waiting" 2>/dev/null)" >>"$work/marks.log"
    touch "$work/go"
  fi
  sleep 0.1
done
quiet
EOF
DISPLAY=$display dbus-run-session -- bash "$work/session.sh" 2> >(grep -v '^dbus-daemon\[' >&2)
grep -E '^\[  (PASSED|FAILED) ' "$work/test.log" || true
$py - "$work/events.log" "$work/marks.log" "$execute" <<'EOF'
import collections, sys
events = [l.rstrip("\n").split("\t") for l in open(sys.argv[1]) if "\t" in l]
marks = [l.rstrip("\n").split("\t") for l in open(sys.argv[2]) if "\t" in l]
execute = sys.argv[3]
n = 0
for i, (at, what) in enumerate(marks):
    # A test binary built before the clicked control was written into
    # "waiting" names none: every click is counted.
    if execute != "*" and what and what.split("/")[-1] != execute:
        continue
    n += 1
    # Until the next click, or the program falling quiet for a second (the
    # last Execute: the test then closes its windows).
    until = float(marks[i + 1][0]) if i + 1 < len(marks) else float("inf")
    heard, last = [], float(at)
    for t, kind in ((float(e[0]), e[1]) for e in events):
        if t < float(at):
            continue
        if t >= until or (heard and t - last > 0.8):
            break
        heard.append(kind)
        last = t
    kinds = collections.Counter(heard)
    print("Execute %d (%s): %d events" % (n, what, len(heard)))
    for kind, count in kinds.most_common():
        print("    %5d %s" % (count, kind))
if n == 0:
    print("listen_events: no click on %s was heard" % execute)
    sys.exit(1)
EOF
