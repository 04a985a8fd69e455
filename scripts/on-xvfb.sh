#!/usr/bin/env bash
# Runs the tests of a test binary that send real input through an X server
# (xdotool: a double click, a key held down) on an Xvfb of this script's own,
# on a display no other X server holds: the one asked for, else the first
# free one from :100. When Xvfb cannot start there the script stops, saying
# why, and sends nothing. Headless, those tests skip themselves; ctest runs
# them here (tests/CMakeLists.txt).
#
# With KARVELL_XVFB_WM=openbox a window manager runs on the display too (for
# tests of what a window manager does: activating, Alt+F4, the close box),
# and the tests start once it manages the screen.
#
# With KARVELL_XVFB_LISTENER=before or =after the tests run in a D-Bus
# session of their own with the accessibility bus, Qt's bridge on, and a
# stand-in for a screen reader (scripts/listen_keys.py) registered for events
# and keys: before the test program starts, or started by the tests once the
# program runs (KARVELL_KEY_LISTENER names it to them). With
# KARVELL_XVFB_LISTENER=orca the screen reader is Orca itself, started before
# the program in its default (desktop) layout with a speech server that says
# nothing aloud (scripts/listen_lib.sh); where Orca is not installed, or
# another Orca of this user runs on after LISTEN_WAIT seconds (300 unless
# set: Orca runs once per user), the script says so and exits 77.
#
# With KARVELL_XVFB_IM=ibus the tests run under an input method: an IBus
# daemon of a D-Bus session of their own on its keyboard engine xkb:us:intl:eng
# (it composes a dead accent, or the compose key, with what follows, as IBus
# does on a desktop) and Qt's IBus input context (QT_IM_MODULE=ibus).
#
# Needs (apt-get install): xvfb xdotool, openbox x11-utils for the window
# manager, dbus-daemon at-spi2-core python3-pyatspi for the listener, ibus
# for the input method; exits 77 (ctest: skipped) when any is missing.
# Usage: scripts/on-xvfb.sh <test binary> <gtest filter> [display]
#   (a gtest filter of "-": any program, run without arguments)
set -euo pipefail
bin=$1
filter=$2
wm=${KARVELL_XVFB_WM:-}
for tool in Xvfb xdotool ${wm:+"$wm" xprop}; do
  command -v "$tool" >/dev/null ||
    { echo "missing $tool: apt-get install xvfb xdotool${wm:+ $wm x11-utils}" >&2; exit 77; }
done
[ -x "$bin" ] || { echo "build $bin first" >&2; exit 2; }
listener=${KARVELL_XVFB_LISTENER:-}
if [ -n "$listener" ]; then
  for tool in dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null ||
      { echo "missing $tool: apt-get install dbus-daemon at-spi2-core" >&2; exit 77; }
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing pyatspi: apt-get install python3-pyatspi" >&2; exit 77; }
fi
if [ "$listener" = orca ]; then
  for tool in orca speech-dispatcher; do
    command -v "$tool" >/dev/null ||
      { echo "missing $tool: apt-get install orca speech-dispatcher (the tests with Orca skip)" >&2; exit 77; }
  done
  waited=0
  while pgrep -u "$(id -u)" -x orca >/dev/null; do
    if [ "$waited" -ge "${LISTEN_WAIT:-300}" ]; then
      echo "on-xvfb: another Orca of this user still runs after ${waited} s (Orca runs once per user): not run" >&2
      exit 77
    fi
    sleep 5
    waited=$((waited + 5))
  done
fi

im=${KARVELL_XVFB_IM:-}
if [ -n "$im" ]; then
  [ "$im" = ibus ] || { echo "on-xvfb: no input method $im (ibus is)" >&2; exit 2; }
  for tool in ibus-daemon ibus dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "missing $tool: apt-get install ibus dbus-daemon" >&2; exit 77; }
  done
fi

log=$(mktemp)
xvfb=
wmpid=
cleanup() {
  [ -z "$wmpid" ] || kill "$wmpid" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -f "$log"
}
trap cleanup EXIT

. "$(dirname "$0")/xvfb_lib.sh"
if [ -n "${3:-}" ]; then
  display=$3
  start_xvfb "$display" 1280x1024x24 "$log" ||
    { echo "on-xvfb: Xvfb did not start on $display:" >&2; cat "$log" >&2; exit 1; }
else
  free_xvfb 100 149 1280x1024x24 "$log" ||
    { echo "on-xvfb: no free display from :100 to :149 (name one as the argument):" >&2; cat "$log" >&2; exit 1; }
fi
echo "on-xvfb: display $display" >&2
# The window manager, managing once it names itself on the root window. One
# that ends before it manages (seen once on a loaded machine, with nothing
# said) is started again, twice at most; what it said is shown if it never
# manages.
wm_manages() { DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
if [ -n "$wm" ]; then
  wmlog=$(mktemp)
  for attempt in 1 2 3; do
    DISPLAY=$display "$wm" >>"$wmlog" 2>&1 &
    wmpid=$!
    for _ in $(seq 600); do
      wm_manages && break
      kill -0 "$wmpid" 2>/dev/null || { wait "$wmpid" 2>/dev/null || true; echo "($wm ended)" >>"$wmlog"; break; }
      sleep 0.1
    done
    wm_manages && break
  done
  wm_manages || { echo "on-xvfb: $wm did not start on $display:" >&2; cat "$wmlog" >&2; rm -f "$wmlog"; exit 1; }
  rm -f "$wmlog"
fi
# KARVELL_LISTEN_SECONDS set: the tests run on the display (test_main.cpp).
# A filter of "-": a program of its own, run as it is (scripts/atspi-quit-check.sh).
args=(--gtest_filter="$filter")
[ "$filter" = - ] && args=()
# The input method's daemon, answering on its engine, where one is asked
# for: started inside the session's bus, ended with it.
start_im='
  if [ -n "${KARVELL_XVFB_IM:-}" ]; then
    ibus-daemon --panel=disable --emoji-extension=disable --config=disable >/dev/null 2>&1 &
    for _ in $(seq 600); do ibus engine xkb:us:intl:eng >/dev/null 2>&1 && break; sleep 0.1; done
    [ "$(ibus engine 2>/dev/null)" = xkb:us:intl:eng ] || { echo "on-xvfb: IBus never answered" >&2; exit 1; }
    export QT_IM_MODULE=ibus
  fi'
if [ -z "$listener" ]; then
  if [ -z "$im" ]; then
    DISPLAY=$display QT_QPA_PLATFORM=xcb KARVELL_LISTEN_SECONDS=0 "$bin" "${args[@]}"
    exit
  fi
  DISPLAY=$display QT_QPA_PLATFORM=xcb KARVELL_LISTEN_SECONDS=0 KARVELL_XVFB_IM=$im dbus-run-session -- bash -c '
    trap "kill \$(jobs -p) 2>/dev/null" EXIT
    '"$start_im"'
    "$@"
  ' on-xvfb "$bin" "${args[@]}" 2> >(grep -v "^dbus-daemon\[" >&2)
  exit
fi
# The session's bus, the accessibility bus answering, the listener
# registered where it comes first; what the session started ends with it.
keys=$(mktemp -d)
cleanup_keys() { rm -rf "$keys"; cleanup; }
trap cleanup_keys EXIT
DISPLAY=$display QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 KARVELL_LISTEN_SECONDS=0 \
KARVELL_KEY_LISTENER="$(cd "$(dirname "$0")" && pwd)/listen_keys.py" KARVELL_KEY_LISTENER_DIR=$keys \
KARVELL_KEY_LISTENER_WHEN=$listener KARVELL_XVFB_IM=$im KARVELL_SOURCE="$(cd "$(dirname "$0")/.." && pwd)" \
dbus-run-session -- bash -c '
  trap "kill \$(jobs -p) 2>/dev/null" EXIT
  '"$start_im"'
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  for _ in $(seq 600); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
  done
  if [ "$KARVELL_KEY_LISTENER_WHEN" = orca ]; then
    # Orca and its silent speech server, as scripts/listen_orca.sh starts
    # them, ended with the session; its debug log in the listener folder.
    me=on-xvfb work=$KARVELL_KEY_LISTENER_DIR
    cd "$KARVELL_SOURCE" && . scripts/listen_lib.sh && cd - >/dev/null
    orca_config
    start_orca
    touch "$KARVELL_KEY_LISTENER_DIR/ready"
  fi
  if [ "$KARVELL_KEY_LISTENER_WHEN" = before ]; then
    /usr/bin/python3 -B "$KARVELL_KEY_LISTENER" "$KARVELL_KEY_LISTENER_DIR/keys.log" "$KARVELL_KEY_LISTENER_DIR/ready" "*" &
    for _ in $(seq 600); do [ -e "$KARVELL_KEY_LISTENER_DIR/ready" ] && break; sleep 0.1; done
    [ -e "$KARVELL_KEY_LISTENER_DIR/ready" ] || { echo "on-xvfb: the listener never registered" >&2; exit 1; }
  fi
  "$@"
' on-xvfb "$bin" "${args[@]}" 2> >(grep -v "^dbus-daemon\[" >&2)
