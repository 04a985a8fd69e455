# A display of the caller's own, sourced by the scripts that run the program
# on a virtual X server. The caller keeps `xvfb` (the server's pid, empty
# when none) and kills it at its end.

# start_xvfb DISPLAY SIZE LOG: Xvfb on DISPLAY, up and answering. An X server
# takes the lock of its display (the file holds its pid), so where another
# holds it this one exits; the display counts as ours only once the lock
# names our Xvfb: two scripts started at once may both try a display, and
# the one whose server lost would otherwise take the other's for its own
# (and type into it). -noreset: the server does not start over as its first
# client (the check below) leaves, so a window manager never connects to a
# server resetting.
start_xvfb() {
  Xvfb "$1" -screen 0 "$2" -nolisten tcp -noreset >"$3" 2>&1 &
  xvfb=$!
  # A bound, no pace: a machine five times over its cores.
  for _ in $(seq 600); do
    kill -0 "$xvfb" 2>/dev/null || { wait "$xvfb" 2>/dev/null || true; xvfb=; return 1; }
    [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X${1#:}-lock")" = "$xvfb" ] &&
      DISPLAY=$1 xdotool getmouselocation >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  kill "$xvfb" 2>/dev/null || true
  xvfb=
  echo "Xvfb on $1 did not answer within 60 s" >>"$3"
  return 1
}

# free_xvfb FIRST LAST SIZE LOG: the first display from :FIRST to :LAST no X
# server holds, with our Xvfb on it, in `display`; empty where none.
free_xvfb() {
  display=
  local n
  for n in $(seq "$1" "$2"); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    start_xvfb ":$n" "$3" "$4" && { display=:$n; return 0; }
  done
  return 1
}
