#!/usr/bin/env bash
# F1 and F3 as a real terminal sends them: the help covers the screen, and the key that closes
# it gives back every cell, colour and the cursor, also in the middle of a typed number.
set -euo pipefail
source "$(dirname "$0")/tmux_lib.bash"

# Opens the help with the given key, checks its title, closes it and checks the screen.
help_round_trip() {
  local key=$1 title=$2
  remember_screen
  keys "$key"
  wait_for "$title"
  grep -q '^ Aiuto' <<<"$(screen_text | sed -n 1p)" || fail "$key: no help title on row 1"
  keys z
  expect_screen_back "$key"
}

start_program "TEMP=$WORK/"
wait_for "F1 per l'aiuto"
help_round_trip F1 "come si usa il programma"
keys x
wait_for "MENU PRINCIPALE"
help_round_trip F3 "Aiuto: MENU PRINCIPALE"
keys s m
wait_for "RICERCA DEL MONTANTE"
keys 1 0 0
help_round_trip F1 "inserimento di un valore"
keys 0 Enter 5 Enter 1 0 Enter
wait_for "M =       1628.89462677"
grep -qF "C =       1000" <<<"$(screen_text)" || fail "the typed 100 was not kept"
help_round_trip F3 "calcolo svolto"
[ -e "$WORK/uscita.txt" ] && fail "the help wrote to the binder"
keys m s x
wait_for "Premi un tasto"
keys q
code=$(wait_exit)
[ "$code" = "0" ] || fail "exit code $code"
expect_terminal_restored
echo "help keys: ok"
