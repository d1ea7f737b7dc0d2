#!/usr/bin/env bash
# The built program under valgrind in a real terminal: a save, a print and the farewell, and a
# Ctrl-C at a menu; no memory error and no definite or indirect leak at either exit. (What
# ncurses keeps in its own caches until the process ends shows as "possibly lost" or
# "still reachable" and is not the program's.)
set -euo pipefail
source "$(dirname "$0")/../e2e/tmux_lib.bash"
command -v valgrind >/dev/null || { echo "SKIP: valgrind is not installed"; exit 0; }
# grep reads all of ldd's output: with pipefail, grep -q stopping early could make ldd's SIGPIPE
# count as no match.
if ldd "$QUORVA_BIN" | grep libasan >/dev/null; then
  echo "SKIP: sanitizer build; valgrind runs on the normal build"
  exit 0
fi

install_fake_lp 0
mkdir -p "$WORK/tmp"
memcheck="valgrind -q --leak-check=full --show-leak-kinds=definite,indirect \
  --errors-for-leak-kinds=definite,indirect --error-exitcode=99 --log-file=$WORK/valgrind.log"

start_wrapped "$memcheck" "TEMP=$WORK/tmp/" "PATH=$FAKE_PATH"
reach_future_value
keys f
for _ in $(seq 1 300); do [ -s "$WORK/uscita.txt" ] && break; sleep 0.1; done
keys s
for _ in $(seq 1 300); do [ -e "$WORK/printed" ] && break; sleep 0.1; done
leave_from_result
code=$(wait_exit)
[ "$code" = 0 ] || fail "farewell under valgrind: exit code $code: $(cat "$WORK/valgrind.log")"
echo "ok: save, print and farewell under valgrind -> no error, no leak"

start_wrapped "$memcheck" "TEMP=$WORK/tmp/" "PATH=$FAKE_PATH"
wait_for "Premere un tasto"
keys x
wait_for "MENU PRINCIPALE"
keys C-c
code=$(wait_exit)
[ "$code" = 130 ] || fail "Ctrl-C under valgrind: exit code $code: $(cat "$WORK/valgrind.log")"
echo "ok: Ctrl-C at the main menu under valgrind -> no error, no leak"
echo "valgrind exit: ok"
