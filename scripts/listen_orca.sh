#!/usr/bin/env bash
# Listens once with the Orca screen reader to one window of a window test, as
# a blind engineer meets it, and prints every utterance (the "SPEECH OUTPUT"
# lines of Orca's debug log). Two ways to listen:
#   review  the pointer moved over the window row by row (pointer review),
#           then the window read line by line (flat review);
#   tab     Tab pressed through the window's controls (LISTEN_TABS times,
#           30 unless set), as a user checks the inputs;
#   run     nothing more: what the test's own keys and clicks made Orca say
#           (the verdicts and notes of each Execute).
#
# Orca is started first and keeps running, as a blind user keeps it: a
# window test then shows the window, typed into and executed as the test
# does it. With KARVELL_LISTEN_SECONDS set, the tests run on the display, hold
# each window on view before their first key in it and before each click
# until Orca has fallen quiet, so Orca has met it before Execute and keeps up
# with the typing, and keep their windows on view wherever they check what is
# heard; the listening starts there, once Orca has fallen quiet.
#
# Headless: Xvfb on a display no other X server holds, a D-Bus session with
# the accessibility bus, openbox as the window manager, and a speech server
# of the session's own that says nothing aloud (Orca logs what it says).
#
# Needs (apt-get install): orca speech-dispatcher xvfb openbox at-spi2-core
# dbus-x11 xdotool. The test binary is built first when it is missing
# (scripts/build.sh <area>_tests). CI does not run it.
#
# Orca runs once per user on the machine: while another Orca of this user
# runs (another listen, a desktop session), the script waits for it, up to
# LISTEN_WAIT seconds (300 unless set), then stops saying so. Every other
# reason it cannot listen (a tool missing, the display, Orca not starting,
# the window never showing, nothing said) is printed, with exit status 1 or 2.
#
# Usage: scripts/listen_orca.sh [test binary] [gtest filter] [window title] [review|tab]
#        scripts/listen_orca.sh results
#   results            the results Execute shows in place, with their notes:
#                      the PSV window (small orifice), the wind window
#                      (Re above Fig. 7.28) and the NEMA output (fn note),
#                      each reviewed in turn (LISTEN_BUILD: build unless set)
#   LISTEN_DISPLAY=:N  a fixed display (else the first free one from :150)
#   LISTEN_SECONDS     how long a window stays on view at most (300); the
#                      listening ends it sooner
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = results ]; then
  tests=${LISTEN_BUILD:-build}/tests
  status=0
  while IFS='|' read -r bin filter title; do
    echo "== $title ($filter)"
    "$0" "$tests/$bin" "$filter" "$title" review || status=$?
  done <<'RESULTS'
psv_tests|Cases/PsvSmallOrifice.IsToldOnScreenHeardAndPrintedPictures/OpenGasSi|PSV and Rupture Disc Force Calculation
shoeheat_wind_tests|WindWindow.HighPierAboveFig728TakesTheExpressionAtItsReWithPictures|EN 1991 -1-4
turbines_tests|TurbineReport.NemaFactorAboveTheCodesMultipleIsToldPictures|NEMA SM-23 Output
RESULTS
  exit "$status"
fi
bin=${1:-build/tests/reducer_tests}
filter=${2:-ReducerWindow.GoldenR1FromTypedInputsToShownCaptionsPictures}
title=${3:-Global Stress and Geometry Results}
mode=${4:-review}
seconds=${LISTEN_SECONDS:-300}
tabs=${LISTEN_TABS:-30}
wait_other=${LISTEN_WAIT:-300}
case "$mode" in review | tab | run) ;; *) echo "listen_orca: unknown way to listen '$mode' (review, tab or run)" >&2; exit 2 ;; esac
me=listen_orca
. scripts/listen_lib.sh
need_tools "orca speech-dispatcher xvfb openbox at-spi2-core dbus-x11 xdotool" \
  Xvfb dbus-run-session orca speech-dispatcher openbox xdotool

# The test binary, built when missing (build/tests/<target>).
if [ ! -x "$bin" ]; then
  target=$(basename "$bin")
  case "$bin" in
    build/tests/*_tests) echo "listen_orca: $bin is not built; building $target" >&2
                         scripts/build.sh "$target" >&2 || { echo "listen_orca: building $target failed" >&2; exit 2; } ;;
    *) echo "listen_orca: $bin is not an executable test binary (build/tests/<area>_tests)" >&2; exit 2 ;;
  esac
  [ -x "$bin" ] || { echo "listen_orca: building $target did not give $bin" >&2; exit 2; }
fi
need_test "$bin" "$filter"

# Orca refuses to start while another Orca of this user runs.
other_orca() { pgrep -u "$(id -u)" -x orca | paste -sd ' ' || true; }
waited=0
while [ -n "$(other_orca)" ]; do
  if [ "$waited" -ge "$wait_other" ]; then
    echo "listen_orca: another Orca of this user still runs (pid $(other_orca)) after ${wait_other} s;" \
         "Orca runs once per user: try again when it has ended" >&2
    exit 1
  fi
  [ "$waited" -eq 0 ] && echo "listen_orca: another Orca of this user runs (pid $(other_orca)); waiting for it to end" >&2
  sleep 5
  waited=$((waited + 5))
done

start_display
echo "listen_orca: display $display" >&2

orca_config

cat >"$work/session.sh" <<EOF
set -u
me=$me work=$work
. scripts/listen_lib.sh
export DISPLAY=$display
start_orca
KARVELL_LISTEN_SECONDS=$seconds KARVELL_LISTEN_READY="$work/ready" KARVELL_LISTEN_HANDSHAKE="$work" \\
  "$bin" --gtest_filter="$filter" >"$work/test.log" 2>&1 &
test=\$!
# The test waits before its first key in a window and before each click
# ("waiting") until Orca has fallen quiet ("go"): its log has not grown for
# two seconds.
answer_test \$test "$work/orca.log" 0.5 4 &
# Wait for the test to hold its windows where it checks what is heard.
for _ in \$(seq 180); do
  [ -e "$work/ready" ] && break
  kill -0 \$test 2>/dev/null || break
  sleep 1
done
win=\$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1) || true
if [ ! -e "$work/ready" ] || [ -z "\$win" ]; then
  echo "listen_orca: window '$title' never showed where the test checks what is heard; the test said:" >&2
  tail -20 "$work/test.log" >&2
  exit 1
fi
echo "listen_orca: listening to window \$win ($mode)" >&2
xdotool windowactivate --sync "\$win" 2>/dev/null || true
quiet "$work/orca.log" 0.5 4
if [ "$mode" = tab ]; then
  for _ in \$(seq $tabs); do xdotool key Tab; sleep 1.2; done
elif [ "$mode" = review ]; then
  eval "\$(xdotool getwindowgeometry --shell "\$win")"
  # Pointer review: row by row.
  for ((y = Y + 10; y < Y + HEIGHT; y += 20)); do
    for ((x = X + 30; x < X + WIDTH; x += 60)); do xdotool mousemove "\$x" "\$y"; sleep 0.08; done
  done
  quiet "$work/orca.log" 0.5 4
  # Flat review: the top line (Orca + KP_7), then each next line (KP_9; the
  # keypad with Num Lock off).
  xdotool keydown KP_Insert key KP_Home keyup KP_Insert; sleep 0.5
  for _ in \$(seq 40); do xdotool key KP_Page_Up; sleep 0.3; done
fi
quiet "$work/orca.log" 0.5 4
EOF
status=0
DISPLAY=$display dbus-run-session -- bash "$work/session.sh" 2> >(grep -v '^dbus-daemon\[' >&2) || status=$?
[ "$status" -eq 0 ] || exit "$status"
said=$(grep -o "SPEECH OUTPUT: .*" "$work/orca.log" | sed "s/^SPEECH OUTPUT: //" | uniq || true)
if [ -z "$said" ]; then
  echo "listen_orca: Orca started but said nothing (no SPEECH OUTPUT in its log)" >&2
  exit 1
fi
echo "$said"
