#!/usr/bin/env bash
# Asks every label and field of real windows every text question a screen
# reader asks over AT-SPI (scripts/atspi_text_questions.py): the windows are
# shown by the data-file test program on a display of their own (Xvfb), with
# Qt's accessibility bridge on a D-Bus session's accessibility bus, and held
# there while they are asked. A question the program never answers (it hangs)
# or answers wrong fails the check.
#
# Usage: scripts/atspi-text-check.sh [TEST_BINARY] [WINDOW,...]
#   TEST_BINARY  build-asan/tests/datafiles_tests unless given
#   WINDOW,...   the windows to hold, by their names: the input windows of
#                wall thickness, supports, trunnion, components and the
#                compressor, with the file manager, unless given
# Needs (apt-get install): xvfb xauth dbus-x11 at-spi2-core python3-pyatspi.
# Exits 77 when one is missing (CTest counts the check as skipped).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build-asan/tests/datafiles_tests}
windows=${2:-wallthkin,Supports,ArtY5000,Varicomp,compressor,Filemanager}
for tool in Xvfb dbus-run-session /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "atspi-text-check: $tool is missing" >&2; exit 77; }
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "atspi-text-check: $launcher is missing (at-spi2-core)" >&2; exit 77; }
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "atspi-text-check: python3-pyatspi is missing" >&2; exit 77; }
[ -x "$bin" ] || { echo "atspi-text-check: $bin is not built" >&2; exit 2; }

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The first display from :120 no X server holds.
display=
for n in $(seq 120 149); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1400x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 30); do
    [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$xvfb" 2>/dev/null && { display=:$n; break; }
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.2
  done
  [ -n "$display" ] && break
done
[ -n "$display" ] || { echo "atspi-text-check: no display from :120 to :149 for Xvfb:" >&2; cat "$work/xvfb.log" >&2; exit 1; }

cat >"$work/session.sh" <<SESSION
set -u
trap 'kill \$(jobs -p) 2>/dev/null' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
$launcher --launch-immediately >"$work/atspi.log" 2>&1 &
sleep 1
KARVELL_HOLD_WINDOWS='$windows' KARVELL_LISTEN_SECONDS=900 KARVELL_LISTEN_READY="$work/ready" \\
  "$bin" --gtest_filter=TextQuestionsWalk.WindowsHeldForTheBridge >"$work/test.log" 2>&1 &
test=\$!
for _ in \$(seq 240); do
  [ -e "$work/ready" ] && break
  kill -0 \$test 2>/dev/null || break
  sleep 0.5
done
if [ ! -e "$work/ready" ]; then
  echo "atspi-text-check: the windows never showed; the test said:" >&2
  tail -20 "$work/test.log" >&2
  exit 1
fi
/usr/bin/python3 -W ignore::DeprecationWarning scripts/atspi_text_questions.py \$test 5
SESSION
DISPLAY=$display dbus-run-session -- bash "$work/session.sh" 2> >(grep -v '^dbus-daemon\[' >&2)
