#!/usr/bin/env bash
# A double click with real pointer events: an X server (Xvfb) and xdotool
# double click a row of a window that closes on the click, and an OK button
# that does, each lying over a control of another window; the test finds
# the row taken (or OK pressed) once and nothing of the window beneath
# changed. The window tests deliver the same events headless
# (testkit::doubleClickAsWindowSystem); this runs them through a real X
# server. CI does not run it.
#
# The clicks go to an Xvfb of this script's own, on a display no other X
# server holds: the one asked for, else the first free one from :100. When
# Xvfb cannot start there the script stops, saying why, and clicks nothing.
#
# Needs (apt-get install): xvfb xdotool, and build/tests/kit_tests built.
# Usage: scripts/closing-click-check.sh [display, default: the first free one]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/tests/kit_tests
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool: apt-get install xvfb xdotool" >&2; exit 2; }
done
[ -x "$bin" ] || { echo "build $bin first (scripts/build.sh kit_tests)" >&2; exit 2; }

log=$(mktemp)
xvfb=
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -f "$log"
}
trap cleanup EXIT

# Xvfb on display $1, up and answering. An X server takes the lock of its
# display (the file holds its pid), so where another holds it this one exits
# and the next is tried; the display counts as ours only once the lock
# names our Xvfb, so the clicks never reach another server.
start_xvfb() {
  Xvfb "$1" -screen 0 1280x1024x24 -nolisten tcp >"$log" 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do
    kill -0 "$xvfb" 2>/dev/null || { wait "$xvfb" 2>/dev/null || true; xvfb=; return 1; }
    [ "$(tr -d ' \n' <"/tmp/.X${1#:}-lock" 2>/dev/null)" = "$xvfb" ] &&
      DISPLAY=$1 xdotool getmouselocation >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  kill "$xvfb" 2>/dev/null || true
  xvfb=
  echo "Xvfb on $1 did not answer within 5 s" >>"$log"
  return 1
}
if [ -n "${1:-}" ]; then
  display=$1
  start_xvfb "$display" || { echo "closing-click-check: Xvfb did not start on $display:" >&2; cat "$log" >&2; exit 1; }
else
  display=
  for n in $(seq 100 149); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    start_xvfb ":$n" && { display=:$n; break; }
  done
  [ -n "$display" ] || { echo "closing-click-check: no free display from :100 to :149 (name one as the argument):" >&2;
                         cat "$log" >&2; exit 1; }
fi
echo "closing-click-check: display $display" >&2
# KARVELL_LISTEN_SECONDS set: the tests run on the display (test_main.cpp).
DISPLAY=$display KARVELL_LISTEN_SECONDS=0 "$bin" --gtest_filter='ClosingClickTest.RealDoubleClickOnX*'
