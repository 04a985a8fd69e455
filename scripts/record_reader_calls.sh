#!/usr/bin/env bash
# Records once what Orca asks the program over the accessibility bus as a
# user presses a Tab, an Execute and a refused Execute in the ASME VIII-2
# design window (bench/listener/div2_stage), for the benchmark that asks the
# same (bench/listener/reader_calls.txt, replayed by BM_Div2OrcaCalls).
# Also prints, per key, the program's CPU time (the run time of all its
# threads, /proc/<pid>/task/*/schedstat, in ns: utime + stime count whole
# 10 ms ticks)
# until the bus has fallen quiet, the calls answered, and the time from the
# key to the first words Orca gave its speech server (the server's log).
# Orca keeps no debug log here: logging, it asked again for what it logged.
#
# Usage: scripts/record_reader_calls.sh [calls file]
#   (bench/listener/reader_calls.txt unless given; LISTEN_BUILD: build)
# LISTEN_READER=none presses the same keys with no screen reader (the
# program's accessibility off) and prints the program's CPU time per key
# alone, to set beside it.
# Needs what scripts/listen_orca.sh needs, and dbus-monitor (dbus-bin).
# A developer's tool: neither the tests nor CI run it.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-bench/listener/reader_calls.txt}")
reader=${LISTEN_READER:-orca}
stage=$(realpath -m "${LISTEN_BUILD:-build}/bench/div2_stage")
me=record_reader_calls
. scripts/listen_lib.sh
need_tools "orca speech-dispatcher xvfb openbox at-spi2-core dbus-x11 xdotool dbus-bin" \
  Xvfb dbus-run-session orca speech-dispatcher openbox xdotool dbus-monitor
[ -x "$stage" ] || { echo "$me: $stage is not built (scripts/build.sh div2_stage)" >&2; exit 2; }
if [ "$reader" != none ] && pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "$me: another Orca of this user runs; Orca runs once per user" >&2
  exit 1
fi
start_display
orca_config

# The keys and clicks, each named by what it is for the reader: the cursor
# starts in the bolt count; "-" ones only bring the window to the next. The
# pointer is moved to a button before it is clicked, so that what Orca's
# mouse review asks as it arrives is not counted with the click. The
# Execute measured is the second: the first one's results, closed by
# Escape, are parked for loading again, as after any run a user closed.
cat >"$work/keys" <<'EOF'
tab Tab
- move:execute
- click
- Escape
- move:execute
execute click
- Escape
- move:bd
- click
- ctrl+a
- BackSpace
- move:execute
refusal click
- Return
EOF

cat >"$work/session.sh" <<EOF
set -u
me=$me work=$work
. scripts/listen_lib.sh
export DISPLAY=$display
if [ "$reader" = none ]; then
  # The same keys with no screen reader: the program's accessibility off.
  openbox >/dev/null 2>&1 &
  trap 'kill \$(jobs -p) 2>/dev/null' EXIT
  : >"$work/monitor.log"
  mark() { :; }
else
  orca_log=no start_orca -l 5
  bus=\$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
  [ -n "\$bus" ] || { echo "$me: no accessibility bus" >&2; exit 1; }
  dbus-monitor --address "\$bus" >"$work/monitor.log" 2>&1 &
  mark() { dbus-send --address="\$bus" --type=signal /mark org.karvell.Mark.Key string:"\$1" string:"\$2"; }
fi
"$stage" 600 "$work/ready" >"$work/stage.log" 2>&1 &
stage=\$!
for _ in \$(seq 120); do [ -e "$work/ready" ] && break; sleep 0.5; done
[ -e "$work/ready" ] || { echo "$me: the stage never showed" >&2; cat "$work/stage.log" >&2; exit 1; }
quiet "$work/monitor.log" 0.5 4
cpu() { cat /proc/\$stage/task/*/schedstat | awk '{ s += \$1 } END { printf "%d\\n", s }'; }
while read -r what key; do
  mark "\$what" "\$key"
  sleep 0.2
  before=\$(cpu)
  printf '%s\t%s\t%s\n' "\$what" "\$key" "\$(date +%s.%N)" >>"$work/pressed.log"
  case "\$key" in
    move:*) xdotool mousemove --sync \$(awk -v w="\${key#move:}" '\$1 == w { print \$2, \$3 }' "$work/ready") ;;
    click) xdotool click 1 ;;
    *) xdotool key "\$key" ;;
  esac
  quiet "$work/monitor.log" 0.5 4
  printf '%s\t%s\n' "\$what" "\$(( \$(cpu) - before ))" >>"$work/cpu.log"
done <"$work/keys"
mark end end
sleep 0.5
EOF
DISPLAY=$display dbus-run-session -- bash "$work/session.sh" 2> >(grep -v '^dbus-daemon\[' >&2)
if [ "$reader" = none ]; then
  awk -F'\t' '$1 != "-" { printf "%s: program CPU %.1f ms, no reader\n", $1, $2 / 1e6 }' "$work/cpu.log"
  exit 0
fi
python3 scripts/reader_calls.py "$work" "$out"
