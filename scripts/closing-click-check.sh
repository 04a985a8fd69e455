#!/usr/bin/env bash
# A double click with real pointer events: an X server (Xvfb) and xdotool
# double click a row of a window that closes on the click, and an OK button
# that does, each lying over a control of another window; the test finds
# the row taken (or OK pressed) once and nothing of the window beneath
# changed. The window tests deliver the same events headless
# (testkit::doubleClickAsWindowSystem); this runs them through a real X
# server (scripts/on-xvfb.sh). CI does not run it.
#
# Needs (apt-get install): xvfb xdotool, and build/tests/kit_tests built.
# Usage: scripts/closing-click-check.sh [display, default: the first free one]
set -euo pipefail
cd "$(dirname "$0")/.."
exec scripts/on-xvfb.sh build/tests/kit_tests 'ClosingClickTest.RealDoubleClickOnX*' "${1:-}"
