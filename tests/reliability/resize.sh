#!/usr/bin/env bash
# A terminal made smaller than 80x25 shows the size message and, made large enough again,
# exactly the screen it showed before (text, colours, cursor), at every kind of screen.
set -euo pipefail
source "$(dirname "$0")/../e2e/tmux_lib.bash"

resize() { tmux -L "$SOCKET" resize-window -x "$1" -y "$2"; }

# Shrinks the terminal in width, in height and in both, and back after each.
check_resize() {
  local where=$1
  sleep 0.3
  remember_screen
  for size in "60 20" "79 25" "80 24"; do
    # shellcheck disable=SC2086
    resize $size
    wait_for "Il terminale è troppo piccolo"
    resize 80 25
    expect_screen_back "$where, after ${size/ /x}"
  done
  echo "ok: $where -> size message, then the same screen and cursor"
}

mkdir -p "$WORK/tmp"
start_program "TEMP=$WORK/tmp/"
wait_for "Premere un tasto"
check_resize "splash screen"
keys x
wait_for "MENU PRINCIPALE"
check_resize "main menu"
keys s
wait_for "OPERAZIONI FINANZIARIE SEMPLICI"
check_resize "compound menu"
keys m
wait_for "RICERCA DEL MONTANTE"
keys 123
wait_for ":  123"
check_resize "in the middle of a typed line"
# A key pressed while the terminal is too small must not count.
resize 60 20
wait_for "Il terminale è troppo piccolo"
keys 9
sleep 0.3
resize 80 25
wait_for ":  123"
grep -qF ":  1239" <<<"$(screen_text)" && fail "a key typed while the terminal was too small counted"
keys Enter
keys 1,5 Enter
wait_for "Hai inserito caratteri non ammessi"
check_resize "input error box"
keys Enter
wait_for "RICERCA DEL MONTANTE"
keys 1000 Enter 5 Enter 10 Enter
wait_for "M =       1628.89462677"
check_resize "result actions"
keys m s x
wait_for "Premi un tasto"
check_resize "farewell screen"
keys q
[ "$(wait_exit)" = 0 ] || fail "exit code"
expect_terminal_restored
echo "resize: ok"
