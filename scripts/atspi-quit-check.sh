#!/usr/bin/env bash
# The program, with Qt's accessibility bridge on a D-Bus session's
# accessibility bus (as every screen-reader user has it), on an Xvfb with a
# window manager: every window its main menu opens is read over AT-SPI as a
# screen reader reads it and closed by Alt+F4 (one module's File Manager
# read too), then the main menu is closed by Alt+F4 and its question
# answered (scripts/atspi_quit.py). The program must end by itself with
# status 0 and no sanitizer report: Qt's accessibility cache drops every
# object it holds as the application goes, in an order of its own, and an
# object over Qt's own must never be asked through one already dropped.
#
# Usage: scripts/atspi-quit-check.sh [PROGRAM]
#   PROGRAM  build-asan/src/karvell unless given
# Needs (apt-get install): xvfb xdotool openbox x11-utils dbus-x11
# at-spi2-core python3-pyatspi. Exits 77 when one is missing (CTest counts
# the check as skipped).
set -euo pipefail
cd "$(dirname "$0")/.."
me=atspi-quit-check
if [ -z "${KARVELL_QUIT_PROGRAM:-}" ]; then
  bin=$(realpath -m "${1:-build-asan/src/karvell}")
  for tool in dbus-run-session dbus-send /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "$me: $tool is missing" >&2; exit 77; }
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "$me: at-spi2-core is missing" >&2; exit 77; }
  /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "$me: python3-pyatspi is missing" >&2; exit 77; }
  [ -x "$bin" ] || { echo "$me: $bin is not built" >&2; exit 2; }
  # Again, on a display of its own with the window manager (Alt+F4 is its).
  KARVELL_QUIT_PROGRAM=$bin KARVELL_XVFB_WM=openbox exec scripts/on-xvfb.sh "$PWD/scripts/atspi-quit-check.sh" -
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run"
cat >"$work/session.sh" <<SESSION
set -u
trap 'kill \$(jobs -p) 2>/dev/null' EXIT
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
for _ in \$(seq 600); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
# In a folder of its own: the set-up file lives in the current folder.
(cd "$work/run" && exec "$KARVELL_QUIT_PROGRAM" >"$work/program.log" 2>&1) &
program=\$!
/usr/bin/python3 -B -W ignore::DeprecationWarning scripts/atspi_quit.py \$program
walked=\$?
# A bound, no pace: a machine five times over its cores.
for _ in \$(seq 600); do
  kill -0 \$program 2>/dev/null || break
  sleep 0.2
done
if kill -0 \$program 2>/dev/null; then
  echo "$me: the program did not end (the walk said \$walked)" >&2
  tail -20 "$work/program.log" >&2
  exit 1
fi
wait \$program
ended=\$?
if [ \$ended -ne 0 ] || grep -q 'ERROR: AddressSanitizer\|runtime error:' "$work/program.log"; then
  echo "$me: the program ended with status \$ended:" >&2
  grep -A30 'ERROR: AddressSanitizer\|runtime error:' "$work/program.log" | head -40 >&2 || tail -20 "$work/program.log" >&2
  exit 1
fi
exit \$walked
SESSION
dbus-run-session -- bash "$work/session.sh" 2> >(grep -v '^dbus-daemon\[' >&2)
