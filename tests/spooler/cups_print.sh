#!/usr/bin/env bash
# Printing through a real print spooler: a private CUPS daemon of the test's own (its own
# configuration folder, a local socket of its own reached by lp through CUPS_SERVER; the
# machine's spooler is neither needed nor touched), with a raw queue, made the default, whose
# device is CUPS's socket backend pointed at a listener of the test on 127.0.0.1. The built
# program prints a report with "Σ", one with accented letters and a whole plan listing: each job
# must reach the listener as exactly the report's UTF-8 text. Then the faults a user meets: the
# queue not accepting jobs, no default destination, the daemon not running: each gives its
# message on row 25, the screen stays, the binder is untouched and the program goes on.
# Where the daemon cannot start the test says so and is skipped (exit 77); with CI=true it fails.
set -euo pipefail
source "$(dirname "$0")/../e2e/tmux_lib.bash"

skip() {
  if [ "${CI:-}" = true ]; then
    echo "FAIL: the print spooler test cannot run: $*" >&2
    exit 1
  fi
  echo "SKIP: the print spooler test did not run: $*"
  exit 77
}
for tool in cupsd lp lpadmin lpstat cupsreject cupsaccept python3; do
  command -v "$tool" >/dev/null || PATH=$PATH:/usr/sbin command -v "$tool" >/dev/null ||
    skip "$tool is not installed (Debian packages cups-daemon and cups-client)"
done
PATH=$PATH:/usr/sbin
[ -x /usr/lib/cups/backend/socket ] ||
  skip "CUPS's socket backend /usr/lib/cups/backend/socket is not installed (Debian package cups)"

# The daemon's folders must be reachable by the user it runs its jobs as; the socket path must
# stay short.
CUPS_DIR=$(mktemp -d /tmp/quorva-cups.XXXXXX)
chmod 755 "$CUPS_DIR"
mkdir -p "$CUPS_DIR"/{etc,spool/tmp,cache,state,log,jobs}
export CUPS_SERVER=$CUPS_DIR/cups.sock
# Nothing but the test's daemon chooses the destination.
unset PRINTER LPDEST
export HOME=$WORK/home
mkdir -p "$HOME"

cupsd_pid=""
listener_pid=""
stop_cups() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    for _ in $(seq 1 300); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
    cupsd_pid=""
  fi
}
cleanup_cups() {
  stop_cups
  [ -z "$listener_pid" ] || kill "$listener_pid" 2>/dev/null || true
  rm -rf "$CUPS_DIR"
  cleanup
}
trap cleanup_cups EXIT

# cupsd runs its jobs as an ordinary user, never as root.
run_as=""
if [ "$(id -u)" = 0 ]; then
  getent passwd lp >/dev/null || skip "there is no user lp to run the jobs as"
  run_as=$'User lp\nGroup lp\nSystemGroup root'
else
  run_as="SystemGroup $(id -gn)"
fi
cat >"$CUPS_DIR/etc/cups-files.conf" <<CONF
$run_as
ServerRoot $CUPS_DIR/etc
RequestRoot $CUPS_DIR/spool
TempDir $CUPS_DIR/spool/tmp
CacheDir $CUPS_DIR/cache
StateDir $CUPS_DIR/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
ErrorLog $CUPS_DIR/log/error_log
AccessLog $CUPS_DIR/log/access_log
PageLog $CUPS_DIR/log/page_log
Printcap $CUPS_DIR/printcap
FileDevice No
CONF
cat >"$CUPS_DIR/etc/cupsd.conf" <<CONF
Listen $CUPS_SERVER
LogLevel info
Browsing Off
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

# The listener: every connection's bytes become one file jobs/N, written whole. It ends by
# itself when no job comes for a while.
python3 - "$CUPS_DIR/jobs" <<'PYTHON' &
import os, socket, sys
out = sys.argv[1]
server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen(4)
server.settimeout(120)
with open(out + "/port.tmp", "w") as f:
    f.write(str(server.getsockname()[1]))
os.rename(out + "/port.tmp", out + "/port")
count = 0
while True:
    try:
        connection, _ = server.accept()
    except socket.timeout:
        break
    connection.settimeout(30)
    data = b""
    while True:
        chunk = connection.recv(65536)
        if not chunk:
            break
        data += chunk
    connection.close()
    count += 1
    with open(f"{out}/{count}.tmp", "wb") as f:
        f.write(data)
    os.rename(f"{out}/{count}.tmp", f"{out}/{count}")
PYTHON
listener_pid=$!
for _ in $(seq 1 300); do [ -s "$CUPS_DIR/jobs/port" ] && break; sleep 0.1; done
[ -s "$CUPS_DIR/jobs/port" ] || fail "the listener did not start"
port=$(cat "$CUPS_DIR/jobs/port")

cupsd -f -c "$CUPS_DIR/etc/cupsd.conf" -s "$CUPS_DIR/etc/cups-files.conf" \
  >"$CUPS_DIR/log/cupsd.out" 2>&1 &
cupsd_pid=$!
scheduler_up() { [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; }
for _ in $(seq 1 300); do scheduler_up && break; sleep 0.1; done
if ! scheduler_up; then
  skip "cupsd did not start: $(tail -n 3 "$CUPS_DIR/log/cupsd.out" "$CUPS_DIR/log/error_log" 2>/dev/null | tr '\n' ' ')"
fi
# No model: a raw queue, which hands every job to the device unfiltered.
lpadmin -p Quorva -v "socket://127.0.0.1:$port" -E
lpadmin -d Quorva
[ "$(lpstat -d)" = "system default destination: Quorva" ] || fail "no default: $(lpstat -d)"
echo "ok: private cupsd on $CUPS_SERVER, raw queue Quorva -> socket://127.0.0.1:$port, default"

jobs_seen=0
# The next job that reaches the listener must be exactly the file given.
expect_job() {
  local expected=$1 what=$2
  jobs_seen=$((jobs_seen + 1))
  for _ in $(seq 1 300); do [ -e "$CUPS_DIR/jobs/$jobs_seen" ] && break; sleep 0.1; done
  [ -e "$CUPS_DIR/jobs/$jobs_seen" ] ||
    fail "$what: no job reached the printer ($(lpstat -W all -o 2>&1 | tail -n 2))"
  cmp "$expected" "$CUPS_DIR/jobs/$jobs_seen" ||
    fail "$what: the job's bytes differ: $(od -c "$CUPS_DIR/jobs/$jobs_seen" | head -n 20)"
  echo "ok: $what reached the printer as exactly its UTF-8 text ($(wc -c <"$expected") bytes)"
}

# --- A report with Σ, one with accented letters and a whole plan, printed.
start_program "TEMP=$WORK/"
wait_for "Premere un tasto"
keys x r s
wait_for "RICERCA DEL MONTANTE DELLA RENDITA"
keys 100 Enter 5 Enter 10 Enter
wait_for "=        1257.78925353"
keys s
cat >"$WORK/rs.expected" <<'TEXT'

       ---RS---RS---RS---RS---RS---RS---RS---RS

       RP  =            100.0000
       i   =              5.00 %
       n   =             10

       Σ   =           1257.78925353

TEXT
expect_job "$WORK/rs.expected" "the accumulated value report (Σ)"
[ -z "$(screen_text | sed -n 25p | tr -d ' ')" ] || fail "a message after a good print"

keys m n
wait_for "RICERCA DEL NUMERO DI RATE"
keys 1000 Enter 5 Enter 150 Enter
wait_for "sarà corrisposta"
keys s
cat >"$WORK/rn.expected" <<'TEXT'

       ---RN---RN---RN---RN---RN---RN---RN---RN

       A  =           1000
       RP =            150
       i  =              5.00 %

       n  =              8.3104


       La rata numero      8 sarà maggiorata di      45.0891
            oppure
       sarà corrisposta una rata numero    9 di      47.3436
TEXT
expect_job "$WORK/rn.expected" "the number of payments report (accented letters)"

keys m m a f
wait_for "Inserire il capitale"
keys 100000 Enter
wait_for "Altrimenti premere un tasto qualsiasi"
keys e
wait_for "Inserire la durata in periodi"
keys 15 Enter
wait_for "(usare il punto come separatore decimale, max. 60):"
keys 0.5 Enter
wait_for "<Invio> per il menù"
keys Enter
wait_for "scrive su Faldone"
keys s
# The same listing appended to its binder, in code page 437 with CR LF, is the reference.
keys f
for _ in $(seq 1 300); do [ -s "$WORK/listato.txt" ] && break; sleep 0.1; done
iconv -f CP437 -t UTF-8 "$WORK/listato.txt" | sed 's/\r$//' >"$WORK/af.expected"
grep -qF "Interesse  =         0.5000000 % effettivo periodico" "$WORK/af.expected" ||
  fail "the binder does not hold the plan"
expect_job "$WORK/af.expected" "the French plan listing, 15 rows"
keys m m x
wait_for "Premi un tasto"
keys q
[ "$(wait_exit)" = 0 ] || fail "exit code after the prints"

# --- The faults: each with its message on row 25, nothing else changed.
rm -f "$WORK/uscita.txt"
start_program "TEMP=$WORK/"
wait_for "Premere un tasto"
keys x r s
wait_for "RICERCA DEL MONTANTE DELLA RENDITA"
keys 100 Enter 5 Enter 10 Enter
wait_for "=        1257.78925353"
keys f
for _ in $(seq 1 300); do [ -s "$WORK/uscita.txt" ] && break; sleep 0.1; done
cp "$WORK/uscita.txt" "$WORK/uscita.before"
# Rows 1 to 24, cell by cell with their colours.
top_rows() {
  screen_cells >"$WORK/cells"
  sed -n 1,24p "$WORK/cells"
}
top_rows >"$WORK/screen.before"

print_fails_with() {
  local message=$1 what=$2
  keys s
  wait_for "$message"
  [ "$(screen_text | sed -n 25p | sed 's/ *$//')" = "$message" ] ||
    fail "$what: row 25 is '$(screen_text | sed -n 25p)'"
  top_rows | cmp -s - "$WORK/screen.before" || fail "$what: the screen changed"
  cmp -s "$WORK/uscita.txt" "$WORK/uscita.before" || fail "$what: the binder changed"
  sleep 0.5
  [ ! -e "$CUPS_DIR/jobs/$((jobs_seen + 1))" ] || fail "$what: a job reached the printer"
  echo "ok: $what -> '$message' on row 25, screen and binder as they were"
}

cupsreject Quorva
print_fails_with "Stampa non riuscita: la stampante non accetta lavori" "queue not accepting jobs"
cupsaccept Quorva

# A second queue, then the default one removed: queues remain, none is the default.
lpadmin -p Other -v "socket://127.0.0.1:$port" -E
lpadmin -x Quorva
[ "$(lpstat -d)" = "no system default destination" ] || fail "still a default: $(lpstat -d)"
print_fails_with "Stampa non riuscita: nessuna stampante predefinita" "no default destination"

lpadmin -p Quorva -v "socket://127.0.0.1:$port" -E
lpadmin -d Quorva
stop_cups
scheduler_up && fail "cupsd still answers"
print_fails_with "Stampa non riuscita: il servizio di stampa non è in funzione" "daemon not running"

# The program goes on: the result's other keys still work, and it ends as always.
keys m
wait_for "PROBLEMI SULLE RENDITE COSTANTI"
keys m x
wait_for "Premi un tasto"
keys q
[ "$(wait_exit)" = 0 ] || fail "exit code after the faults"
cmp -s "$WORK/uscita.txt" "$WORK/uscita.before" || fail "the binder changed at the end"
echo "print spooler: ok"
