#!/usr/bin/env bash
# Up and Down at the prompts of a real terminal: the value typed earlier at the same prompt comes
# back, can be edited, and Enter takes it; Down goes back to an empty line.
set -euo pipefail
source "$(dirname "$0")/tmux_lib.bash"

start_program "TEMP=$WORK/"
reach_future_value
keys Space  # any other key repeats the problem
wait_for "RICERCA DEL MONTANTE"
keys Up
wait_for "(max 100'000'000)           :  1000"
keys Enter
wait_for "(max. 40) :"
# Down past the newest line empties it again; Up brings the rate back, edited to 6.
keys Up Down
sleep 0.3
grep -qF "(max. 40) :  5" <<<"$(screen_text)" && fail "Down did not empty the line"
keys Up BSpace 6 Enter
wait_for "(Intero, max 250)"
keys Up Enter
wait_for "M =       1790.84769653"
grep -qF "i =          6.00 %" <<<"$(screen_text)" || fail "the edited rate was not taken"
leave_from_result
code=$(wait_exit)
[ "$code" = "0" ] || fail "exit code $code"
expect_terminal_restored
echo "recall values: ok"
