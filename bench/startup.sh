#!/usr/bin/env bash
# Start-up time of the program against an empty Qt Widgets window, under a
# virtual X server: the wall time from launch until the first window has
# painted (the program's start-up window, v4starter), RUNS runs of each,
# alternating, after one warm-up run of each. Prints both medians and their
# ratio, and the same for the processor time each used until then (on a busy
# machine the wall time is mostly waiting; the processor time is the work).
#
#   bench/startup.sh [build-dir] [runs]      (defaults: build, 20)
#
# Needs xvfb-run (scripts/deps.sh installs it) and the two timing programs of
# bench/CMakeLists.txt: cmake --build build --target startup_karvell startup_empty_window
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-20}"

if [ "${3:-}" != "--on-display" ]; then
  # One X server for every run, so each run pays only for its own start.
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs" --on-display
fi

karvell="$build/bench/startup_karvell"
empty="$build/bench/startup_empty_window"
for p in "$karvell" "$empty"; do
  [ -x "$p" ] || { echo "missing $p (build the targets startup_karvell and startup_empty_window)" >&2; exit 1; }
done
unset QT_QPA_PLATFORM  # the real X client, as a user runs it
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"  # the program's set-up file lives in the directory it starts in
# A bare session has no per-user runtime folder; Qt would look for one and say so.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

ms() { echo "$(( $1 / 1000 )).$(( $1 % 1000 / 100 ))"; }
# "wall cpu" in milliseconds: launch to the printed "shown" time (microseconds
# since the epoch), and the processor time used by then.
timed() {
  local start="${EPOCHREALTIME/./}" out
  out="$("$1")"
  read -r shown cpu <<<"$out"
  echo "$(ms $((shown - start))) $(ms "$cpu")"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

timed "$karvell" >/dev/null
timed "$empty" >/dev/null
kw=() kc=() ew=() ec=()
for ((i = 0; i < runs; ++i)); do
  read -r w c <<<"$(timed "$karvell")"; kw+=("$w"); kc+=("$c")
  read -r w c <<<"$(timed "$empty")"; ew+=("$w"); ec+=("$c")
done
report() {  # what, karvell values, empty values
  local mk me
  mk="$(tr ' ' '\n' <<<"$2" | median)"
  me="$(tr ' ' '\n' <<<"$3" | median)"
  printf '%-10s median karvell %6.1f ms, empty window %6.1f ms, ratio %.2f\n' \
    "$1" "$mk" "$me" "$(awk -v a="$mk" -v b="$me" 'BEGIN { print a / b }')"
}
echo "karvell wall ms: ${kw[*]}"
echo "empty   wall ms: ${ew[*]}"
echo "$runs runs each, launch to the first window painted:"
report "wall" "${kw[*]}" "${ew[*]}"
report "processor" "${kc[*]}" "${ec[*]}"
