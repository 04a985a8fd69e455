#!/usr/bin/env bash
# Keys typed at once with an input method composing some of them
# (bench/keys/im_order.cpp): an Xvfb and a D-Bus session of their own, an
# IBus daemon on its keyboard engine (it composes a dead accent with its
# letter, as IBus does on a desktop) and Qt's IBus input context; with a
# screen reader's stand-in (scripts/listen_keys.py) answering at the pace
# named, or none. "t 1 dead_acute e x" is to read "t1éx".
# Needs: apt-get install ibus xvfb xdotool dbus-daemon at-spi2-core python3-pyatspi
# Usage: scripts/im-order-check.sh [pace: none|0|60|150|stopped] [keys...]
#   SYNC=1 runs Qt's input context synchronously (IBUS_ENABLE_SYNC_MODE).
#   BIN names a built im_order (else ./build's is built); EXPECT, the text
#   the field is to hold (the exit status says whether it did).
set -euo pipefail
cd "$(dirname "$0")/.."
pace=${1:-60}
shift || true
[ $# -gt 0 ] || set -- t 1 dead_acute e x
for tool in Xvfb xdotool ibus-daemon dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "missing $tool: apt-get install ibus xvfb xdotool dbus-daemon" >&2; exit 77; }
done
[ -n "${BIN:-}" ] || { JOBS=${JOBS:-3} scripts/build.sh im_order >/dev/null; BIN=$PWD/build/bench/im_order; }
work=$(mktemp -d)
xvfb=
cleanup() { [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
. scripts/xvfb_lib.sh
free_xvfb 150 199 1024x768x24 "$work/xvfb.log" && export DISPLAY=$display
[ -n "$xvfb" ] || { echo "no Xvfb started" >&2; exit 1; }
[ -n "${SYNC:-}" ] && export IBUS_ENABLE_SYNC_MODE=1
export PACE=$pace WORK=$work BIN LISTENER=$PWD/scripts/listen_keys.py
dbus-run-session -- bash -c '
  pids=()
  trap "kill \${pids[*]} 2>/dev/null" EXIT
  ibus-daemon --panel=disable --emoji-extension=disable --config=disable >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do ibus engine xkb:us::eng >/dev/null 2>&1 && break; sleep 0.05; done
  [ "$(ibus engine)" = xkb:us::eng ] || { echo "IBus never answered" >&2; exit 1; }
  if [ "$PACE" != none ]; then
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
      dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
      sleep 0.05
    done
    [ "$PACE" = 0 ] || echo "$PACE" >"$WORK/pace"
    /usr/bin/python3 -B "$LISTENER" "$WORK/keys.log" "$WORK/ready" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do [ -e "$WORK/ready" ] && break; sleep 0.05; done
    export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  fi
  QT_QPA_PLATFORM=xcb QT_IM_MODULE=ibus "$BIN" "$@"
' im-order "$@" 2> >(grep -v "^dbus-daemon\|XDG_RUNTIME\|GLib-GIO" >&2) | tee "$work/out"
[ -z "${EXPECT:-}" ] || grep -qxF "field: $EXPECT" "$work/out"
