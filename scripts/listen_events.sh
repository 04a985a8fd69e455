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
#   <Execute control>  the clicks counted, names separated by commas ("*":
#                      every click)
#        scripts/listen_events.sh modules [build dir]
#   modules   one run of each module's window with a verdict or note said at
#             each Execute (the build dir: build-asan unless given); the
#             flange window's tests press Execute from the program, with no
#             click to count by (their events are counted in process)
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
components|components_tests|VaricompWindow.VerdictsAndNotesAreSaidAtEachExecute|Command7
supports|supports_tests|SupportWindow.VerdictsAndTheWeldLegWarningAreSaidAtEachExecute|Cmdcalc
clamp|clamp_tests|ClampWindow.VerdictsAndTheChartWarningAreSaidAtEachExecute|Command1
acoustic|acoustic_tests|*SaidAtEachExecute*|Command1
psv|psv_tests|*PsvSmallOrifice.IsToldOnScreenHeardAndPrintedPictures*|Cmdcalc
EN ISO 5199|en5199_tests|*SaidAtEachExecute*|Comexecute
spans|spans_tests|SpanWindow.GoldenSlopingLineTyped|Comexec
wall thickness|wallthk_tests|WallWindow.EquationRangeNoteShowsWithTheResultsWithPictures|Command5
trunnion|trunnion_tests|*SaidAtEachExecute*|Commexec
API 610|api610_tests|PumpWindow.TheVerdictIsSaidAtEachExecute|Cmdcalc
jacketed|jacketed_tests|Cases/JacketTyped.*|Command1,Command5,Command15
refractory|jacketed_tests|*RefractoryTyped.Execute*|Commexec
shoe heat|shoeheat_wind_tests|ShoeWindow.GoldenCases*|Command2
wind|shoeheat_wind_tests|WindWindow.HighPierAboveFig728*|Execute
NEMA SM-23|turbines_tests|*NemaFactorAboveTheCodesMultipleIsTold*|Cmddocalc
MODULES
  exit "$status"
fi
bin=${1:?test binary}
filter=${2:?gtest filter}
execute=${3:?the name of the Execute control}
me=listen_events
. scripts/listen_lib.sh
# Debian's Python, where python3-pyatspi installs (a python3 of a user's own
# earlier on the path lacks it).
py=/usr/bin/python3
need_tools "xvfb xdotool at-spi2-core dbus-x11 python3-pyatspi openbox" Xvfb xdotool dbus-run-session $py
$py -c "import pyatspi" 2>/dev/null || { echo "$me: apt-get install python3-pyatspi" >&2; exit 2; }
need_test "$bin" "$filter"
start_display

cat >"$work/session.sh" <<EOF
set -u
me=$me work=$work
. scripts/listen_lib.sh
stop() { kill \$(jobs -p) 2>/dev/null; sleep 0.5; kill -9 \$(jobs -p) 2>/dev/null; }
trap stop EXIT
export DISPLAY=$display QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
$launcher --launch-immediately >"$work/atspi.log" 2>&1 &
command -v openbox >/dev/null && { openbox >/dev/null 2>&1 & }
$py scripts/listen_events.py "$work/events.log" "$work/listening" 2>"$work/listener.err" &
for _ in \$(seq 50); do [ -e "$work/listening" ] && break; sleep 0.2; done
[ -e "$work/listening" ] || { echo "$me: the listener did not start:" >&2; cat "$work/listener.err" >&2; exit 1; }
touch "$work/events.log"
KARVELL_LISTEN_SECONDS=2 KARVELL_LISTEN_HANDSHAKE="$work" "$bin" --gtest_filter="$filter" >"$work/test.log" 2>&1 &
# Each click once nothing was heard for 1.5 s.
answer_test \$! "$work/events.log" 0.3 5
quiet "$work/events.log" 0.3 5
EOF
DISPLAY=$display dbus-run-session -- bash "$work/session.sh" 2> >(grep -v '^dbus-daemon\[' >&2)
grep -E '^\[  (PASSED|FAILED) ' "$work/test.log" || true
$py - "$work/events.log" "$work/marks.log" "$execute" <<'EOF'
import collections, sys
events = [l.rstrip("\n").split("\t") for l in open(sys.argv[1]) if "\t" in l]
# No marks: the test pressed nothing with a key or click of the user's
# (a button clicked by the program).
try:
    marks = [l.rstrip("\n").split("\t") for l in open(sys.argv[2]) if "\t" in l]
except FileNotFoundError:
    marks = []
execute = sys.argv[3]
n = 0
for i, (at, what) in enumerate(marks):
    # A test binary built before the clicked control was written into
    # "waiting" names none: every click is counted.
    if execute != "*" and what and what.split("/")[-1] not in execute.split(","):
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
