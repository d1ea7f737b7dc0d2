#!/usr/bin/env bash
# Ctrl-C, SIGTERM and SIGHUP (and the quit key) at a menu, in the middle of a typed line and during a print end
# the program with 128 + the signal, the terminal as it was found (stty, alternate screen,
# cursor) and the temporary files erased.
set -euo pipefail
source "$(dirname "$0")/../e2e/tmux_lib.bash"

install_fake_lp 30
mkdir -p "$WORK/tmp"

# Sends the signal: Ctrl-C and the quit key through the terminal (the whole foreground group
# gets SIGINT or SIGQUIT, as from a keyboard), the others to the program alone.
send_signal() {
  case $1 in
    INT) keys C-c ;;
    QUIT) keys 'C-\' ;;
    *) kill -s "$1" "$(program_pid)" ;;
  esac
}

# The program ends in time with 128 + signal and leaves nothing behind.
expect_signal_exit() {
  local sig=$1 where=$2 number
  number=$(kill -l "$sig")
  local code
  code=$(wait_exit)
  [ "$code" = "$((128 + number))" ] || fail "SIG$sig $where: exit code $code"
  expect_terminal_restored
  [ ! -e "$WORK/tmp/stampa.tmp" ] || fail "SIG$sig $where: stampa.tmp left behind"
  [ ! -e "$WORK/tmp/listato.tmp" ] || fail "SIG$sig $where: listato.tmp left behind"
  echo "ok: SIG$sig $where -> exit $code, terminal restored, temporary files erased"
}

for sig in INT TERM HUP; do
  # At a menu.
  start_program "TEMP=$WORK/tmp/" "PATH=$FAKE_PATH"
  wait_for "Premere un tasto"
  keys x
  wait_for "MENU PRINCIPALE"
  send_signal "$sig"
  expect_signal_exit "$sig" "at the main menu"

  # In the middle of a typed line.
  start_program "TEMP=$WORK/tmp/" "PATH=$FAKE_PATH"
  wait_for "Premere un tasto"
  keys x s m
  wait_for "RICERCA DEL MONTANTE"
  keys 12345
  wait_for ":  12345"
  send_signal "$sig"
  expect_signal_exit "$sig" "in the middle of a typed line"

  # During a print: the spooler is still reading its text or sleeping.
  rm -f "$WORK/lp_started"
  start_program "TEMP=$WORK/tmp/" "PATH=$FAKE_PATH"
  reach_future_value
  keys s
  for _ in $(seq 1 300); do [ -e "$WORK/lp_started" ] && break; sleep 0.1; done
  [ -e "$WORK/lp_started" ] || fail "the spooler never started"
  [ -e "$WORK/tmp/stampa.tmp" ] || fail "no stampa.tmp during the print"
  send_signal "$sig"
  expect_signal_exit "$sig" "during a print"
done

# The quit key at a menu and in a typed line: no core dump, the terminal given back too.
for where in menu line; do
  start_program "TEMP=$WORK/tmp/" "PATH=$FAKE_PATH"
  wait_for "Premere un tasto"
  if [ "$where" = menu ]; then
    keys x
    wait_for "MENU PRINCIPALE"
    send_signal QUIT
    expect_signal_exit QUIT "at the main menu"
  else
    keys x s m
    wait_for "RICERCA DEL MONTANTE"
    keys 12345
    wait_for ":  12345"
    send_signal QUIT
    expect_signal_exit QUIT "in the middle of a typed line"
  fi
done

# During the annuity rate search ("STO PENSANDO"): the slowest accepted search (A = 1,
# RP = 1000 A, n = 1200, k = 365 takes tens of milliseconds) with the signal sent as the last
# value is typed, so that it arrives while the search runs or right after it; either way the
# program must end at once with the terminal restored.
start_program "TEMP=$WORK/tmp/" "PATH=$FAKE_PATH"
wait_for "Premere un tasto"
keys x r
wait_for "PROBLEMI SULLE RENDITE COSTANTI"
keys i
wait_for "RICERCA DEL TASSO ANNUO EFFETTIVO DELLA RENDITA"
keys 1 Enter 1000 Enter 1200 Enter
wait_for "(intero, max. 365):"
keys 365 Enter
send_signal TERM
expect_signal_exit TERM "during the rate search"
# Waiting for a binder another program holds (a process with its lock stands for it): SIGTERM and SIGHUP end
# the wait at once; the program never sits in a call that a signal only restarts.
RUN_DIR="$WORK/held"
mkdir -p "$RUN_DIR"
: >"$RUN_DIR/uscita.txt"
for sig in TERM HUP; do
  hold_lock "$RUN_DIR/uscita.txt"
  start_program "TEMP=$WORK/tmp/" "PATH=$FAKE_PATH"
  reach_future_value
  keys f
  sleep 0.5
  send_signal "$sig"
  expect_signal_exit "$sig" "while waiting for a binder another program holds"
  kill "$holder" 2>/dev/null || :
  wait "$holder" 2>/dev/null || :
done
[ ! -s "$RUN_DIR/uscita.txt" ] || fail "the held binder was written"
RUN_DIR=$WORK
echo "signals: ok"
