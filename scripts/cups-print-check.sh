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

cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" &
cupsd_pid=$!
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
echo "every case ended as expected"
