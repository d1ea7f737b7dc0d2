#!/usr/bin/env bash
# The built program in a terminal when the file system fails it: a temporary file that cannot
# be made or written ends the program with "Runtime error N" and exit code N, the terminal
# given back; a link at a temporary name is refused in the same way and never written through;
# a binder that cannot be written keeps every byte, the failure shows on row 25 and the program
# goes on; a binder from earlier runs keeps every byte.
set -euo pipefail
source "$(dirname "$0")/../e2e/tmux_lib.bash"

# The program ended with "Runtime error N" and code N, the terminal as it was.
expect_runtime_error() {
  local expected=$1 what=$2
  local code
  code=$(wait_exit)
  [ "$code" = "$expected" ] || fail "$what: exit code $code, expected $expected"
  wait_for "Runtime error $expected"
  expect_terminal_restored
  echo "ok: $what -> Runtime error $expected, exit $expected, terminal restored"
}

# --- Temporary files that cannot be made: at the first F and at the farewell ---------------
mkdir -p "$WORK/file"
: >"$WORK/a-file"
for temp in "$WORK/missing/" "$WORK/a-file/"; do
  start_program "TEMP=$temp"
  reach_future_value
  keys f
  expect_runtime_error 3 "first F with TEMP=$temp"

  start_program "TEMP=$temp"
  wait_for "Premere un tasto"
  keys x
  wait_for "MENU PRINCIPALE"
  keys x
  expect_runtime_error 3 "farewell with TEMP=$temp"
done

# --- A TEMP folder without write access ----------------------------------------------------
# Root passes every permission test, so the folder is made read-only in two ways that hold for
# root too: mode 0555 seen from a user namespace (where root's powers do not reach the files),
# and the immutable attribute.
mkdir -p "$WORK/locked"
chmod 0555 "$WORK/locked"
if [ "$(id -u)" != 0 ]; then
  start_program "TEMP=$WORK/locked/"
  reach_future_value
  keys f
  expect_runtime_error 5 "first F with TEMP in a folder of mode 0555"
elif unshare -U true 2>/dev/null; then
  start_wrapped "unshare -U" "TEMP=$WORK/locked/"
  reach_future_value
  keys f
  expect_runtime_error 5 "first F with TEMP in a folder of mode 0555 (user namespace)"
else
  echo "SKIP: TEMP folder of mode 0555: running as root and no user namespace to drop rights"
fi
chmod 0755 "$WORK/locked"
if chattr +i "$WORK/locked" 2>/dev/null; then
  start_program "TEMP=$WORK/locked/"
  reach_future_value
  keys f
  expect_runtime_error 5 "first F with TEMP in an immutable folder"
  chattr -i "$WORK/locked"
else
  echo "SKIP: immutable TEMP folder: chattr +i is not allowed on this file system or user"
fi

# --- A link at a temporary name: refused, what it points to keeps its bytes ------------------
# Planted before the program starts, and in place of the file after a first report was saved.
mkdir -p "$WORK/shared"
printf 'precious\r\n' >"$WORK/precious"
ln -s "$WORK/precious" "$WORK/shared/stampa.tmp"
start_program "TEMP=$WORK/shared/"
reach_future_value
keys f
expect_runtime_error 5 "first F with a link planted at stampa.tmp"
cmp -s "$WORK/precious" <(printf 'precious\r\n') || fail "the file behind the link was written"
[ -L "$WORK/shared/stampa.tmp" ] || fail "the link was removed"

rm "$WORK/shared/stampa.tmp"
RUN_DIR="$WORK/run-link"
mkdir -p "$RUN_DIR"
start_program "TEMP=$WORK/shared/"
reach_future_value
keys f
for _ in $(seq 1 300); do [ -s "$RUN_DIR/uscita.txt" ] && break; sleep 0.1; done
[ "$(stat -c %a "$WORK/shared/stampa.tmp")" = 600 ] || fail "stampa.tmp is not of mode 0600"
ln -sf "$WORK/precious" "$WORK/shared/stampa.tmp"
keys f
expect_runtime_error 5 "second F with a link put in place of stampa.tmp"
cmp -s "$WORK/precious" <(printf 'precious\r\n') || fail "the file behind the link was written"
echo "ok: the file behind a link at stampa.tmp keeps its bytes"
RUN_DIR=$WORK

# --- A write that fails: the file size limit (SIGXFSZ is ignored, so write gives EFBIG) -----
mkdir -p "$WORK/tmp"
start_wrapped "prlimit --fsize=100" "TEMP=$WORK/tmp/"
reach_future_value
keys f
expect_runtime_error 101 "first F with a 100-byte file size limit"

# --- Binders: an existing uscita.txt keeps every byte and gets the report at its end --------
RUN_DIR="$WORK/run"
mkdir -p "$RUN_DIR"
# Earlier runs' reports and, for good measure, every byte value and no final line end.
{
  printf '\r\n       ---SN---SN---SN---SN---SN---SN---SN---SN\r\n\r\n       n =  12\r\n'
  for i in $(seq 0 255); do printf "\\$(printf '%03o' "$i")"; done
} >"$RUN_DIR/uscita.txt"
cp "$RUN_DIR/uscita.txt" "$WORK/earlier"
earlier_size=$(stat -c %s "$WORK/earlier")
start_program "TEMP=$WORK/tmp/"
reach_future_value
keys f
for _ in $(seq 1 300); do
  [ "$(stat -c %s "$RUN_DIR/uscita.txt")" -gt "$earlier_size" ] && break
  sleep 0.1
done
leave_from_result
[ "$(wait_exit)" = 0 ] || fail "exit code after the save"
cmp -s -n "$earlier_size" "$RUN_DIR/uscita.txt" "$WORK/earlier" || fail "earlier bytes changed"
tail -c +"$((earlier_size + 1))" "$RUN_DIR/uscita.txt" >"$WORK/added"
head -c 49 "$WORK/added" | cmp -s - <(printf '\r\n       ---SM---SM---SM---SM---SM---SM---SM---SM') ||
  fail "the report does not start with its frame"
grep -q $'       M =       1628.89462677\r$' "$WORK/added" || fail "no M line in the added report"
[ "$(tail -c 2 "$WORK/added" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "no final CR LF"
echo "ok: an existing uscita.txt keeps its $earlier_size bytes and gets the report at its end"

# --- Binders that cannot be written: unchanged, the failure on row 25, the program goes on --
# Each case: how the binder is blocked, the wrapper, the reason the notice must give.
binder_case() {
  local what=$1 wrapper=$2 reason=$3
  cp "$RUN_DIR/uscita.txt" "$WORK/before" 2>/dev/null || : >"$WORK/before"
  start_wrapped "$wrapper" "TEMP=$WORK/tmp/"
  reach_future_value
  keys f
  wait_for "Salvataggio su uscita.txt non riuscito: $reason"
  tail -n 1 <<<"$(screen_text)" | grep -qF "Salvataggio su uscita.txt non riuscito" ||
    fail "$what: the failure is not on row 25"
  # The program goes on: the next key puts row 25 back, S and M still work.
  leave_from_result
  [ "$(wait_exit)" = 0 ] || fail "$what: exit code"
  expect_terminal_restored
  if [ -s "$WORK/before" ]; then
    cmp -s "$RUN_DIR/uscita.txt" "$WORK/before" || fail "$what: uscita.txt changed"
  fi
  echo "ok: $what -> uscita.txt unchanged, '$reason' on row 25, the program went on"
}

# A binder that is a folder.
RUN_DIR="$WORK/run-folder"
mkdir -p "$RUN_DIR/uscita.txt"
binder_case "uscita.txt is a folder" "" "è una cartella"
# A binder that would grow past the file size limit: the partial append is taken back.
RUN_DIR="$WORK/run"
binder_case "uscita.txt would pass the file size limit" \
  "prlimit --fsize=$(($(stat -c %s "$RUN_DIR/uscita.txt") + 100))" "file troppo grande"
# A binder with the immutable attribute, and a binder of mode 0444 in a folder of mode 0555 seen
# without root's powers.
if chattr +i "$RUN_DIR/uscita.txt" 2>/dev/null; then
  binder_case "uscita.txt immutable" "" "permesso negato"
  chattr -i "$RUN_DIR/uscita.txt"
else
  echo "SKIP: immutable uscita.txt: chattr +i is not allowed here"
fi
if [ "$(id -u)" != 0 ] || unshare -U true 2>/dev/null; then
  chmod 0444 "$RUN_DIR/uscita.txt"
  chmod 0555 "$RUN_DIR"
  binder_case "uscita.txt of mode 0444 in a folder of mode 0555" \
    "$([ "$(id -u)" = 0 ] && echo "unshare -U")" "permesso negato"
  chmod 0755 "$RUN_DIR"
else
  echo "SKIP: read-only uscita.txt: running as root and no user namespace to drop rights"
fi
# --- A binder that is no regular file: refused at once with runtime error 5 -----------------
# A FIFO used to hold the program in open for good, deaf to Ctrl-C, SIGTERM and SIGHUP.
RUN_DIR="$WORK/run-fifo"
mkdir -p "$RUN_DIR"
mkfifo "$RUN_DIR/uscita.txt"
start_program "TEMP=$WORK/tmp/"
reach_future_value
keys f
expect_runtime_error 5 "F with uscita.txt a FIFO"
[ -p "$RUN_DIR/uscita.txt" ] || fail "the FIFO was replaced"
rm "$RUN_DIR/uscita.txt"
ln -s /dev/null "$RUN_DIR/uscita.txt"
start_program "TEMP=$WORK/tmp/"
reach_future_value
keys f
expect_runtime_error 5 "F with uscita.txt a link to a device"
RUN_DIR=$WORK

# --- A temporary file another program holds: row 25 says it is busy, the program goes on ------
mkdir -p "$WORK/busy"
: >"$WORK/busy/stampa.tmp"
chmod 600 "$WORK/busy/stampa.tmp"
hold_lock "$WORK/busy/stampa.tmp"
start_program "TEMP=$WORK/busy/"
reach_future_value
keys f
wait_for "Salvataggio su uscita.txt non riuscito: il file temporaneo è in uso, riprovare"
kill "$holder"
wait "$holder" 2>/dev/null || :
keys f
for _ in $(seq 1 300); do [ -s "$WORK/uscita.txt" ] && break; sleep 0.1; done
grep -q -- '---SM---SM' "$WORK/uscita.txt" || fail "no save once the temporary file was let go"
leave_from_result
[ "$(wait_exit)" = 0 ] || fail "exit code after a busy temporary file"
echo "ok: a temporary file held by another program -> busy on row 25, then saved"
echo "file faults: ok"
