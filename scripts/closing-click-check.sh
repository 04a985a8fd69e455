#!/usr/bin/env bash
# A double click with real pointer events: an X server (Xvfb) and xdotool
# double click a row of a window that closes on the click, and an OK button
# that does, each lying over a control of another window; the test finds
# the row taken (or OK pressed) once and nothing of the window beneath
# changed. The window tests deliver the same events headless
# (testkit::doubleClickAsWindowSystem); this runs them through a real X
# server. CI does not run it.
#
# Needs (apt-get install): xvfb xdotool, and build/tests/kit_tests built.
# Usage: scripts/closing-click-check.sh [display, default :103]
set -euo pipefail
cd "$(dirname "$0")/.."
display=${1:-:103}
bin=build/tests/kit_tests
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool: apt-get install xvfb xdotool" >&2; exit 2; }
done
[ -x "$bin" ] || { echo "build $bin first (scripts/build.sh kit_tests)" >&2; exit 2; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done
# KARVELL_LISTEN_SECONDS set: the tests run on the display (test_main.cpp).
DISPLAY=$display KARVELL_LISTEN_SECONDS=0 "$bin" --gtest_filter='ClosingClickTest.RealDoubleClickOnX*'
