#!/usr/bin/env bash
# Listens once with the Orca screen reader to one results window, as a blind
# engineer meets it: the pointer moved over the window row by row (pointer
# review), then the window read line by line (flat review). Prints every
# utterance, the "SPEECH OUTPUT" lines of Orca's debug log.
#
# Headless: Xvfb, a D-Bus session with the accessibility bus, openbox as the
# window manager. A window test shows the window: with KARVELL_LISTEN_SECONDS
# set, the tests run on the display and keep their windows on view that long
# wherever they check what is heard.
#
# Needs (apt-get install): orca speech-dispatcher xvfb openbox at-spi2-core
# dbus-x11 xdotool, and the test binary built (scripts/build.sh <area>_tests).
# CI does not run it.
#
# Usage: scripts/listen_orca.sh [test binary] [gtest filter] [window title]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build/tests/reducer_tests}
filter=${2:-ReducerWindow.GoldenR1FromTypedInputsToShownCaptionsPictures}
title=${3:-Global Stress and Geometry Results}
seconds=${LISTEN_SECONDS:-100}
for tool in Xvfb dbus-run-session orca openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool: apt-get install orca speech-dispatcher xvfb openbox at-spi2-core dbus-x11 xdotool" >&2; exit 2; }
done
[ -x "$bin" ] || { echo "build $bin first" >&2; exit 2; }

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
display=:$((50 + RANDOM % 40))
Xvfb "$display" -screen 0 1400x1000x24 -nolisten tcp >/dev/null 2>&1 &
sleep 1

# Orca's settings: speech on (logged even without a synthesizer), mouse review on.
mkdir -p "$work/prefs"
cat >"$work/prefs/user-settings.conf" <<'EOF'
{
  "general": {"enableSpeech": true, "enableMouseReview": true, "firstStart": false,
              "activeProfile": ["Default", "default"], "startingProfile": ["Default", "default"]},
  "profiles": {"default": {"profile": ["Default", "default"], "enableSpeech": true,
                           "enableMouseReview": true, "firstStart": false}},
  "keybindings": {},
  "pronunciations": {}
}
EOF

cat >"$work/session.sh" <<EOF
set -u
export DISPLAY=$display GTK_MODULES=gail:atk-bridge QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1
openbox >/dev/null 2>&1 &
orca -u "$work/prefs" --debug-file "$work/orca.log" >/dev/null 2>&1 &
sleep 4
KARVELL_LISTEN_SECONDS=$seconds "$bin" --gtest_filter="$filter" >"$work/test.log" 2>&1 &
# Wait for the window, then sweep the pointer over it row by row.
for _ in \$(seq 60); do
  win=\$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1) && [ -n "\$win" ] && break
  sleep 1
done
[ -n "\${win:-}" ] || { echo "window '$title' never showed" >&2; exit 1; }
echo "listening to window \$win" >&2
xdotool windowactivate --sync "\$win" 2>/dev/null || true
eval "\$(xdotool getwindowgeometry --shell "\$win")"
for ((y = Y + 10; y < Y + HEIGHT; y += 20)); do
  for ((x = X + 30; x < X + WIDTH; x += 60)); do xdotool mousemove "\$x" "\$y"; sleep 0.08; done
done
# Flat review: the current line, then each next line (KP_8, KP_9 with Num Lock off).
xdotool key KP_Up; sleep 0.5
for _ in \$(seq 40); do xdotool key KP_Page_Up; sleep 0.3; done
EOF
DISPLAY=$display dbus-run-session -- bash "$work/session.sh" || true
grep -o "SPEECH OUTPUT: .*" "$work/orca.log" | sed "s/^SPEECH OUTPUT: //" | uniq
