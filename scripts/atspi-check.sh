#!/usr/bin/env bash
# Shows real windows of the data-file test program on a display of their own
# (Xvfb), with Qt's accessibility bridge on a D-Bus session's accessibility
# bus, holds them there, and runs one of the question scripts against them
# over AT-SPI, as a screen reader or an inspector asks:
#   text   scripts/atspi_text_questions.py: every text question of every
#          label and field, and every action and edit of every hidden or
#          greyed control; a question never answered or answered wrong, or
#          a call a hidden or greyed control takes, fails
#   table  scripts/atspi_table_questions.py: every Table, TableCell and
#          Selection question of every list, tree and table out of range and
#          on empty lists, every text's bounded ranges and every hidden or
#          greyed list a choice; a question never answered, the program
#          gone, a choice taken or a Qt warning while it is asked fails
#   calls  scripts/atspi_calls_questions.py: raw D-Bus calls of every member
#          of every interface of one object of each kind with no, too few,
#          wrongly typed and too many arguments, GetAll of every interface
#          against Get, and Execute pressed as it is greyed; a call never
#          answered, answered done, changing anything, or the program gone
#          fails
#
# Usage: scripts/atspi-check.sh text|table|calls [TEST_BINARY] [WINDOW,...]
#   TEST_BINARY  build-asan/tests/datafiles_tests unless given
#   WINDOW,...   the windows to hold, by their names ("pdf": the PDF file
#                dialog over a folder of files, "pdf-empty": over an empty
#                one, "Filemanager-read": the file manager as Open shows
#                it, "en5199-ready": the EN ISO 5199 window ready for
#                Execute); each kind names its own unless given
# Needs (apt-get install): xvfb xauth dbus-x11 at-spi2-core python3-pyatspi.
# Exits 77 when one is missing (CTest counts the check as skipped).
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-}
case $kind in
  text) default=wallthkin,Supports,ArtY5000,Varicomp,compressor,Filemanager-read ;;
  table) default=qcalcexp,wallthkin,Filemanager,pdf,pdf-empty ;;
  calls) default=wallthkin,Filemanager-read,pdf,en5199-ready ;;
  *) echo "usage: $0 text|table|calls [TEST_BINARY] [WINDOW,...]" >&2; exit 2 ;;
esac
me=atspi-$kind-check
bin=${2:-build-asan/tests/datafiles_tests}
windows=${3:-$default}
# The text check's own windows hold hidden and greyed controls to ask.
held_expected=
if [ "$kind" = text ] && [ "$windows" = "$default" ]; then held_expected=1; fi
for tool in Xvfb xdotool dbus-run-session dbus-send /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "$me: $tool is missing" >&2; exit 77; }
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "$me: $launcher is missing (at-spi2-core)" >&2; exit 77; }
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "$me: python3-pyatspi is missing" >&2; exit 77; }
[ -x "$bin" ] || { echo "$me: $bin is not built" >&2; exit 2; }

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The first display from :120 no X server holds.
. scripts/xvfb_lib.sh
free_xvfb 120 149 1400x1000x24 "$work/xvfb.log"
[ -n "$display" ] || { echo "$me: no display from :120 to :149 for Xvfb:" >&2; cat "$work/xvfb.log" >&2; exit 1; }

cat >"$work/session.sh" <<SESSION
set -u
trap 'kill \$(jobs -p) 2>/dev/null' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
$launcher --launch-immediately >"$work/atspi.log" 2>&1 &
# The accessibility bus is up before the program looks for it.
for _ in \$(seq 600); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done
# The windows stay until the questions are done (the session ends them): the
# hold is only a bound, past what a machine five times over its cores takes.
KARVELL_HOLD_WINDOWS='$windows' KARVELL_LISTEN_SECONDS=2400 KARVELL_LISTEN_READY="$work/ready" \\
  "$bin" --gtest_filter=TextQuestionsWalk.WindowsHeldForTheBridge >"$work/test.log" 2>&1 &
test=\$!
for _ in \$(seq 1200); do
  [ -e "$work/ready" ] && break
  kill -0 \$test 2>/dev/null || break
  sleep 0.5
done
if [ ! -e "$work/ready" ]; then
  echo "$me: the windows never showed; the test said:" >&2
  tail -20 "$work/test.log" >&2
  exit 1
fi
ATSPI_HELD_EXPECTED=$held_expected ATSPI_READY="$work/ready" /usr/bin/python3 -B -W ignore::DeprecationWarning \
  scripts/atspi_${kind}_questions.py \$test 5
status=\$?
if [ \$status -ne 0 ]; then
  echo "$me: the test program's last words:" >&2
  tail -5 "$work/test.log" >&2
elif [ $kind = table ] && grep -q '^Qt \(warning\|critical\)' "$work/test.log"; then
  # A question answered, but Qt said something was wrong with it.
  echo "$me: the program warned while it was asked:" >&2
  grep '^Qt \(warning\|critical\)' "$work/test.log" | sort | uniq -c | head -20 >&2
  status=1
fi
exit \$status
SESSION
DISPLAY=$display dbus-run-session -- bash "$work/session.sh" 2> >(grep -v '^dbus-daemon\[' >&2)
