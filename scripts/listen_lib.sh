# What scripts/listen_events.sh and scripts/listen_orca.sh share, sourced by
# both: a display of their own, their work folder, and the handshake with a
# window test run on that display (KARVELL_LISTEN_HANDSHAKE: the test writes
# "waiting", naming the window and the control it is about to click, and
# waits for "go" before each click and its first key in a window).
#
# The sourcing script sets `me` (its name in messages) first.

# The work folder, removed at the end (kept, and named, with KEEP set), and
# the display's X server ended with it. The session inside is given `work`.
if [ -z "${work:-}" ]; then
  work=$(mktemp -d)
  xvfb=
  listen_cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    [ -n "${KEEP:-}" ] && echo "$me: logs kept in $work" >&2 || rm -rf "$work"
  }
  trap listen_cleanup EXIT
fi

# Each tool named is on the path, else the packages to install are named.
need_tools() {
  local packages=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$me: $tool is missing: apt-get install $packages" >&2; exit 2; }
  done
  launcher=/usr/libexec/at-spi-bus-launcher
  [ -x "$launcher" ] || { echo "$me: $launcher is missing: apt-get install at-spi2-core" >&2; exit 2; }
}

# The test binary holds a test the filter matches.
need_test() {
  [ -x "$1" ] || { echo "$me: $1 is not built" >&2; exit 2; }
  if [ -z "$("$1" --gtest_list_tests --gtest_filter="$2" 2>/dev/null | grep '^ ')" ]; then
    echo "$me: no test of $1 matches '$2'" >&2
    exit 2
  fi
}

# A display no X server holds: LISTEN_DISPLAY where set, else the first free
# one from :150 (scripts/xvfb_lib.sh). Sets `display`.
. scripts/xvfb_lib.sh
start_display() {
  if [ -n "${LISTEN_DISPLAY:-}" ]; then
    display=$LISTEN_DISPLAY
    start_xvfb "$display" 1400x1000x24 "$work/xvfb.log" ||
      { echo "$me: Xvfb did not start on $display:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  else
    free_xvfb 150 199 1400x1000x24 "$work/xvfb.log" ||
      { echo "$me: no free display from :150 to :199 (LISTEN_DISPLAY=:N names one)" >&2; exit 1; }
  fi
}

# Inside the session: nothing written to the log for `rounds` looks `pause`
# seconds apart (two minutes at most).
quiet() {
  local log=$1 pause=$2 rounds=$3 size=-1 still=0 now
  for _ in $(seq "$(awk -v p="$pause" 'BEGIN { print int(120 / p) }')"); do
    now=$(stat -c %s "$log" 2>/dev/null || echo 0)
    if [ "$now" = "$size" ]; then
      still=$((still + 1))
      [ $still -ge "$rounds" ] && return
    else
      still=0
    fi
    size=$now
    sleep "$pause"
  done
}

# Inside the session: while the test (pid) runs, answers each "waiting" with
# "go" once the log has fallen quiet, each answer marked in marks.log with
# the time and what the test was about to click.
answer_test() {
  local test=$1 log=$2 pause=$3 rounds=$4
  while kill -0 "$test" 2>/dev/null; do
    if [ -e "$work/waiting" ] && [ ! -e "$work/go" ]; then
      quiet "$log" "$pause" "$rounds"
      printf '%s\t%s\n' "$(date +%s.%N)" "$(cat "$work/waiting" 2>/dev/null)" >>"$work/marks.log"
      touch "$work/go"
    fi
    sleep 0.1
  done
}

# Orca's settings and a speech server's that says nothing aloud, in $work:
# speech on (logged even without a synthesizer), mouse review on.
orca_config() {
mkdir -p "$work/prefs" "$work/speechd/modules"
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
cat >"$work/speechd/speechd.conf" <<'EOF'
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
cat >"$work/speechd/modules/silent.conf" <<'EOF'
GenericExecuteSynth "true"
AddVoice "en" "MALE1" "en"
EOF
}

# Inside the session (DISPLAY set): the accessibility bus, a speech server
# of the session's own, openbox and Orca started, each ended with the
# session; returns once Orca has started, or stops the session saying why.
# Arguments: more options for the speech server. With orca_log=no, Orca
# keeps no debug log (logging, it asks the program again for what it logs)
# and is given ten seconds to start.
start_orca() {
  # Whatever this session started ends with it, Orca too (it outlives its
  # display otherwise, and a second Orca of this user would refuse to start).
  stop() {
    # Orca first, waited for: it writes the rest of its log as it quits.
    if [ -n "${orca:-}" ] && kill "$orca" 2>/dev/null; then
      for _ in $(seq 50); do kill -0 "$orca" 2>/dev/null || break; sleep 0.2; done
    fi
    kill $(jobs -p) 2>/dev/null
    sleep 1
    kill -9 $(jobs -p) 2>/dev/null
  }
  trap stop EXIT
  export GTK_MODULES=gail:atk-bridge QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
  # A speech server of this session's own, ended with it (one Orca spawns
  # outlives the session), that says nothing aloud: with no sound device a
  # synthesizer never ends an utterance, and Orca waits for it and hears no
  # more. Orca logs what it says all the same.
  speech-dispatcher -s -t 0 "$@" -C "$work/speechd" -c unix_socket -S "$work/speechd.sock" -P "$work/speechd.pid" \
    -L "$work" >"$work/speechd.log" 2>&1 &
  export SPEECHD_ADDRESS=unix_socket:$work/speechd.sock
  for _ in $(seq 50); do [ -S "$work/speechd.sock" ] && break; sleep 0.2; done
  openbox >/dev/null 2>&1 &
  if [ "${orca_log:-}" = no ]; then
    orca -u "$work/prefs" >"$work/orca.out" 2>&1 &
    orca=$!
    sleep 10
    kill -0 "$orca" 2>/dev/null || { echo "$me: Orca did not start:" >&2; cat "$work/orca.out" >&2; exit 1; }
    return
  fi
  orca -u "$work/prefs" --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
  orca=$!
  # Orca takes keys and events only once it has started; until then they
  # queue. Its debug log is written in blocks, so "Startup complete" may show
  # only later: a running Orca that has got as far as its speech set-up and
  # lives on is taken as started after a while.
  local i
  for i in $(seq 120); do
    grep -q "Startup complete" "$work/orca.log" 2>/dev/null && break
    kill -0 "$orca" 2>/dev/null || break
    [ "$i" -ge 30 ] && grep -q "SPEECH: Initializing" "$work/orca.log" 2>/dev/null && break
    sleep 0.5
  done
  if ! kill -0 "$orca" 2>/dev/null || ! grep -q "Startup complete\|SPEECH: Initializing" "$work/orca.log" 2>/dev/null; then
    echo "$me: Orca did not start:" >&2
    cat "$work/orca.out" >&2
    grep -v "^ \|^$" "$work/orca.log" 2>/dev/null | tail -5 >&2
    exit 1
  fi
  sleep 1
}
