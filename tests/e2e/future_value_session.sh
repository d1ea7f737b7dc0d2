#!/usr/bin/env bash
# A whole session in a real terminal: a future value computed and saved, the program left
# with X; the exit code, the binder and the temporary files checked.
set -euo pipefail
source "$(dirname "$0")/tmux_lib.bash"

start_program "TEMP=$WORK/"
reach_future_value
grep -qF "C =       1000" <<<"$(screen_text)" || fail "C row"
keys f
for _ in $(seq 1 300); do [ -s "$WORK/uscita.txt" ] && break; sleep 0.1; done
leave_from_result
code=$(wait_exit)
[ "$code" = "0" ] || fail "exit code $code"

[ -f "$WORK/uscita.txt" ] || fail "no uscita.txt"
grep -q $'       ---SM---SM---SM---SM---SM---SM---SM---SM\r$' "$WORK/uscita.txt" || fail "no SM header"
grep -q $'       M =       1628.89462677\r$' "$WORK/uscita.txt" || fail "no M line"
[ ! -e "$WORK/stampa.tmp" ] || fail "stampa.tmp left behind"
[ ! -e "$WORK/listato.tmp" ] || fail "listato.tmp left behind"
echo "future value session: ok"
