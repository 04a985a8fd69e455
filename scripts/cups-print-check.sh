#!/usr/bin/env bash
# Prints a report to a real printer queue and checks what the user sees when
# the queue refuses it or the print service stalls. A private cupsd on its own
# socket (CUPS_SERVER) holds one cups-pdf queue as its default printer, so no
# other program on the machine sees the queue. The PSV window's Print button
# is pressed through psv_tests (KARVELL_REAL_PRINTER names the outcome):
#   0. no printer, then no default printer: the PDF offer says which;
#   1. printed: no message, one job completed, its A4 page made by cups-pdf;
#   2. refused: cupsreject; the message names the report and the reason;
#   3. stalled: cupsd stopped with SIGSTOP; "The print service does not
#      answer" after a few seconds, the window answering meanwhile.
#   4. killed as the job is made, 5. killed while the report is sent: the
#      program talks to cupsd through a small proxy that kills cupsd (SIGKILL)
#      when it sees that request; "The print service stopped answering" names
#      the step, and once cupsd is started again no job prints;
#   6. stopped (SIGSTOP) while the report is sent until the program has
#      given up: "The print service does not answer", and the job, held, is
#      cancelled by the program once cupsd runs again; it never prints.
#   7. the answer to the job's release lost (the proxy passes the release to
#      cupsd and drops its answer): after 10 s the program asks for the job's
#      state, says the report reached the printer with what cupsd says of the
#      job, offers no PDF and cancels nothing; the report prints once.
# Needs cups, cups-pdf and cups-client (apt-get install cups cups-pdf
# cups-client) and psv_tests built (JOBS=3 scripts/build.sh psv_tests).
# Run as root or as a user allowed to start cupsd; CI does not run it.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
tests=$repo/build/tests/psv_tests
[ -x "$tests" ] || { echo "build psv_tests first: JOBS=3 scripts/build.sh psv_tests" >&2; exit 2; }
for tool in cupsd lpadmin cupsreject cupsaccept lpstat pdfinfo; do
  command -v "$tool" >/dev/null || [ -x "/usr/sbin/$tool" ] || { echo "missing $tool" >&2; exit 2; }
done
export PATH=$PATH:/usr/sbin
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || { echo "missing $ppd: apt-get install cups-pdf" >&2; exit 2; }

root=$(mktemp -d /tmp/karvell-cups.XXXXXX)
chmod 755 "$root"
mkdir -p "$root"/{spool,tmp,cache,state,log,home,ppd,ssl}
# Filters run as the lp user and write their temporary files here.
chmod 1777 "$root/tmp"
sock=$root/cups.sock
cupsd_pid=
cleanup() {
  [ -z "${proxy_pid:-}" ] || kill "$proxy_pid" 2>/dev/null || true
  if [ -n "$cupsd_pid" ]; then
    kill -CONT "$cupsd_pid" 2>/dev/null || true
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  [ -n "${KEEP:-}" ] || rm -rf "$root"
}
trap cleanup EXIT

cat >"$root/cupsd.conf" <<CONF
Listen $sock
LogLevel warn
# Queues and jobs are written down at once, so a killed cupsd comes back with them.
DirtyCleanInterval 0
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$root/cups-files.conf" <<CONF
ServerRoot $root
RequestRoot $root/spool
TempDir $root/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF

start_cupsd() {
  cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" &
  cupsd_pid=$!
}
start_cupsd
# The client side sees only the private service: its socket, no lpoptions
# of this user or machine, no destination from the environment.
export CUPS_SERVER=$sock CUPS_SERVERROOT=$root HOME=$root/home
unset LPDEST PRINTER
for _ in $(seq 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.2; done
lpstat -r

run() {
  echo "== $1" >&2
  KARVELL_REAL_PRINTER=$1 QT_QPA_PLATFORM=offscreen \
    "$tests" --gtest_filter='PsvPrinter.ThroughTheMachinesPrintService' --gtest_brief=1
}

# No printer yet, then one that is not the default: the PDF offer says so.
run noprinter
lpadmin -p KarvellPDF -E -v cups-pdf:/ -P "$ppd"
run nodefault
lpadmin -d KarvellPDF
lpstat -d -p

# 1. Printed: one job, completed, its PDF in cups-pdf's folder of the job's
#    owner (${HOME}/PDF of the account, from /etc/cups/cups-pdf.conf).
owner_home=$(getent passwd "$(id -un)" | cut -d: -f6)
out=$owner_home/PDF
mkdir -p "$out"
marker=$root/marker
touch "$marker"
run printed
for _ in $(seq 100); do [ -z "$(lpstat -o KarvellPDF)" ] && break; sleep 0.2; done
lpstat -W completed -o KarvellPDF
[ "$(lpstat -W completed -o KarvellPDF | wc -l)" -eq 1 ] ||
  { echo "FAIL: not one completed job" >&2; cat "$root/log/error_log" >&2; exit 1; }
pdf=$(find "$out" -name '*.pdf' -newer "$marker" | head -n1)
[ -n "$pdf" ] || { echo "FAIL: cups-pdf wrote no file in $out" >&2; cat "$root/log/error_log" >&2; exit 1; }
# cups-pdf goes through PostScript: its text is not read back, but the page
# is the set-up file's A4 and the report's one page.
info=$(pdfinfo "$pdf")
grep -q "Pages: *1$" <<<"$info" && grep -q "Page size: *595 x 842" <<<"$info" ||
  { echo "FAIL: $pdf is not the one A4 page of the report" >&2; echo "$info" >&2; exit 1; }
echo "printed: $pdf (look at it: pdftoppm -png $pdf page)"

# 2. Refused: the queue rejects jobs; no job is made.
cupsreject -r "Closed for the check" KarvellPDF
run refused | tee "$root/refused.out"
grep -q "Closed for the check" "$root/refused.out" || { echo "FAIL: the queue's reason was not named" >&2; exit 1; }
cupsaccept KarvellPDF
[ "$(lpstat -W all -o KarvellPDF | wc -l)" -eq 1 ] || { echo "FAIL: a refused report made a job" >&2; exit 1; }

# 3. Stalled: the service stops answering (as a print server that hangs).
kill -STOP "$cupsd_pid"
run stalled
kill -CONT "$cupsd_pid"

# 4.-7. Mid-job: the program's requests go through a proxy that acts when it
# sees the request named (IPP operation 5 Create-Job, 6 Send-Document, 0x0d
# Release-Job): it kills or stops cupsd and then passes nothing more, or
# ("drop") passes the request and drops every answer after it on that
# connection.
cat >"$root/proxy.py" <<'PY'
import os, signal, socket, sys, threading, time
listen_path, upstream, op_hex, action, pid = sys.argv[1:6]
op_wanted, pid = int(op_hex, 16), int(pid)
fired = threading.Event()

def act(sent):
    fired.set()
    print(f"proxy: {action} cupsd at operation {op_wanted:#06x}, {sent} bytes of it passed", flush=True)
    os.kill(pid, signal.SIGKILL if action == "kill" else signal.SIGSTOP)
    if action == "stop":  # running on once the program has given up (5 s)
        threading.Timer(7, os.kill, (pid, signal.SIGCONT)).start()

def serve(client):
    up = socket.socket(socket.AF_UNIX)
    try:
        up.connect(upstream)
    except OSError:
        client.close()
        return
    dropping = threading.Event()
    def back():
        try:
            while data := up.recv(65536):
                if not dropping.is_set():
                    client.sendall(data)
        except OSError:
            pass
        if not dropping.is_set():
            client.close()
    threading.Thread(target=back, daemon=True).start()
    head, body, state = b"", b"", "head"
    try:
        while data := client.recv(65536):
            if state == "pass" and data.startswith(b"POST "):
                head, body, state = b"", b"", "head"
            if state == "pass":
                up.sendall(data)
                continue
            if state == "head":
                head += data
                if b"\r\n\r\n" not in head:
                    continue
                head, data = head.split(b"\r\n\r\n", 1)
                up.sendall(head + b"\r\n\r\n")
                chunked = b"chunked" in head.lower()
                state = "body"
            body += data
            ipp = body.split(b"\r\n", 1)[1] if chunked and b"\r\n" in body else (b"" if chunked else body)
            if len(ipp) < 4:
                continue
            state = "pass"
            if int.from_bytes(ipp[2:4], "big") == op_wanted and not fired.is_set() and action == "drop":
                fired.set()
                dropping.set()
                print(f"proxy: the answer to operation {op_wanted:#06x} dropped", flush=True)
                up.sendall(body)
                continue
            if int.from_bytes(ipp[2:4], "big") == op_wanted and not fired.is_set():
                # A document is cut off after its first bytes (a whole report
                # can come in one read: cupsd would have it all and answer).
                first = body[:2048] if op_wanted == 6 else b""
                if first:
                    up.sendall(first)
                    time.sleep(0.3)
                act(len(first))
                if action == "kill":
                    break
                up.sendall(body[len(first):])
                continue
            up.sendall(body)
    except OSError:
        pass
    up.close()
    client.close()

server = socket.socket(socket.AF_UNIX)
server.bind(listen_path)
server.listen(8)
while True:
    c, _ = server.accept()
    threading.Thread(target=serve, args=(c,), daemon=True).start()
PY
proxy_pid=
psock=$root/proxy.sock
start_proxy() {  # <operation> <kill|stop|drop>
  rm -f "$psock"
  python3 "$root/proxy.py" "$psock" "$root/cups.sock" "$1" "$2" "$cupsd_pid" &
  proxy_pid=$!
  for _ in $(seq 50); do [ -S "$psock" ] && break; sleep 0.1; done
}
midjob() {  # <case> <operation> <kill|stop>
  start_proxy "$2" "$3"
  local done_before
  done_before=$(lpstat -W completed -o KarvellPDF | wc -l)
  touch "$marker"
  CUPS_SERVER=$psock run "$1" | tee "$root/$1.out"
  kill -CONT "$cupsd_pid" 2>/dev/null || true
  if ! kill -0 "$cupsd_pid" 2>/dev/null; then
    wait "$cupsd_pid" 2>/dev/null || true
    start_cupsd
    for _ in $(seq 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.2; done
    echo "cupsd started again"
  fi
  # Time for a job that could print to print, and for the program's worker
  # to finish with the job through the proxy.
  sleep 8
  kill "$proxy_pid" 2>/dev/null || true
  wait "$proxy_pid" 2>/dev/null || true
  echo "jobs of the queue now:"
  lpstat -W all -l -o KarvellPDF | sed 's/^/  /'
  [ -z "$(find "$out" -name '*.pdf' -newer "$marker")" ] ||
    { echo "FAIL: $1: the report was printed after all" >&2; exit 1; }
  [ "$(lpstat -W completed -o KarvellPDF | wc -l)" -eq "$done_before" ] || [ "$3" = stop ] ||
    { echo "FAIL: $1: a job ended after the service came back" >&2; exit 1; }
  # A job left in the queue is held: it waits for someone to release it.
  notheld=$(lpstat -W not-completed -l -o KarvellPDF |
    awk '/^KarvellPDF-/ { if (j && !h) print j; j = $1; h = 0 } /job-hold-until-specified/ { h = 1 }
         END { if (j && !h) print j }')
  [ -z "$notheld" ] || { echo "FAIL: $1: $notheld would print" >&2; exit 1; }
  # A job given up on while the service still runs is cancelled.
  [ "$3" = kill ] || [ -z "$(lpstat -W not-completed -o KarvellPDF)" ] ||
    { echo "FAIL: $1: the job given up on was not cancelled" >&2; exit 1; }
  cancel -a KarvellPDF 2>/dev/null || true
}
midjob diesatcreate 5 kill
grep -q "as the job was being made" "$root/diesatcreate.out" || { echo "FAIL: the step was not named" >&2; exit 1; }
midjob diesatsend 6 kill
grep -q "while the report was being sent as job" "$root/diesatsend.out" ||
  { echo "FAIL: the step was not named" >&2; exit 1; }
midjob stalledatsend 6 stop

# 7. The release's answer lost: the report counts as printed and prints once.
start_proxy 0d drop
done_before=$(lpstat -W completed -o KarvellPDF | wc -l)
touch "$marker"
CUPS_SERVER=$psock run lostrelease | tee "$root/lostrelease.out"
kill "$proxy_pid" 2>/dev/null || true
wait "$proxy_pid" 2>/dev/null || true
for _ in $(seq 100); do [ -z "$(lpstat -o KarvellPDF)" ] && break; sleep 0.2; done
lpstat -W all -l -o KarvellPDF | sed 's/^/  /'
[ "$(lpstat -W completed -o KarvellPDF | wc -l)" -eq $((done_before + 1)) ] ||
  { echo "FAIL: lostrelease: not one more job ended" >&2; exit 1; }
[ "$(find "$out" -name '*.pdf' -newer "$marker" | wc -l)" -eq 1 ] ||
  { echo "FAIL: lostrelease: the report was not printed once" >&2; exit 1; }
echo "every case ended as expected"
