#!/usr/bin/env bash
# The numeric keypad types the same characters as the main keyboard, also where the terminal
# sends its keys as escape sequences: digits and the point at a prompt, "+" and "-" in the
# schedule pages.
set -euo pipefail
source "$(dirname "$0")/tmux_lib.bash"

start_program "TEMP=$WORK/"
wait_for "Premere un tasto"
keys x a f
wait_for "Inserire il capitale"
keys KP1 KP0 KP0 KP0 Enter
wait_for "Altrimenti premere un tasto qualsiasi"
keys e
wait_for "Inserire la durata in periodi"
keys KP4 KP0 Enter
wait_for "(usare il punto come separatore decimale, max. 60):"
keys KP1 KP. KP5 Enter
wait_for "i =  1.5000000 %"
wait_for "per schermata successiva"
keys KP+
wait_for " 16       33.4271"
keys KP-
wait_for "  1       33.4271       18.4271"
grep -qF " 16       33.4271" <<<"$(screen_text)" && fail "KP- did not go back"
keys KP+ KP+ Enter
wait_for "scrive su Faldone"
keys m m x
wait_for "Premi un tasto"
keys q
code=$(wait_exit)
[ "$code" = "0" ] || fail "exit code $code"
echo "keypad paging: ok"
