# Helpers for driving the built program in a detached tmux at 80x25. Sourced, not run.
QUORVA_BIN=$(realpath "$1")
WORK=$(mktemp -d)
SOCKET="quorva-e2e-$$"
STARTS=0
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# The folder the program runs in (its binders land there); tests may point it elsewhere.
RUN_DIR=$WORK

cleanup() {
  tmux -L "$SOCKET" kill-server >/dev/null 2>&1 || true
  chattr -R -i "$WORK" >/dev/null 2>&1 || true
  chmod -R u+w "$WORK" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# Starts the program in $RUN_DIR with the given environment assignments; its exit code lands
# in $WORK/exit_code.
start_program() { start_wrapped "" "$@"; }

# The same, started through a wrapper command line (plain words: "prlimit --fsize=100",
# "unshare -U", "strace -f -o FILE"). The pane records the terminal settings before and after
# the program (stty -g) and the program's process id in $WORK/pid.
start_wrapped() {
  local wrapper=$1
  shift
  rm -f "$WORK/exit_code" "$WORK/pid" "$WORK/stty_before" "$WORK/stty_after"
  tmux -L "$SOCKET" kill-server >/dev/null 2>&1 || true
  # A server of a new name: one that was just told to end may still hold the old socket, and a
  # client that reaches it sees "server exited unexpectedly".
  STARTS=$((STARTS + 1))
  SOCKET="quorva-e2e-$$-$STARTS"
  printf 'set -g status off\nset -g default-terminal screen-256color\n' >"$WORK/tmux.conf"
  local command
  # shellcheck disable=SC2086 # the wrapper is split into its words on purpose
  printf -v command '%q ' env "$@" $wrapper "$QUORVA_BIN"
  {
    printf 'stty -g > %q\n' "$WORK/stty_before"
    printf 'bash -c %q %s\n' 'echo $$ > "$0.tmp" && mv "$0.tmp" "$0" && exec "$@"' \
      "$(printf '%q ' "$WORK/pid") $command"
    printf 'code=$?\n'
    printf 'stty -g > %q\n' "$WORK/stty_after"
    printf 'echo "$code" > %q.tmp && mv %q.tmp %q\n' "$WORK/exit_code" "$WORK/exit_code" \
      "$WORK/exit_code"
    printf 'sleep 60\n'
  } >"$WORK/pane.sh"
  tmux -L "$SOCKET" -f "$WORK/tmux.conf" new-session -d -x 80 -y 25 -c "$RUN_DIR" \
    "bash $(printf '%q' "$WORK/pane.sh")"
}

screen_text() { tmux -L "$SOCKET" capture-pane -p; }
# The screen with its colours and attributes, for exact comparisons.
# What a person sees, cell by cell, trailing blanks included (see visible_cells.py).
screen_cells() { tmux -L "$SOCKET" capture-pane -p -e -N | python3 "$(dirname "${BASH_SOURCE[0]}")/visible_cells.py"; }
pane_flag() { tmux -L "$SOCKET" display-message -p "#{$1}"; }
# Where the cursor is matters only while it is shown.
cursor() {
  tmux -L "$SOCKET" display-message -p '#{?cursor_flag,#{cursor_x}#,#{cursor_y} shown,hidden}'
}
# Keeps the screen's cells and the cursor, for expect_screen_back.
remember_screen() {
  screen_cells >"$WORK/before"
  REMEMBERED_CURSOR=$(cursor)
}
# Waits for the remembered screen to come back, then fails naming $1 if a cell or the cursor
# differs.
expect_screen_back() {
  for _ in $(seq 1 300); do
    screen_cells >"$WORK/now"
    cmp -s "$WORK/now" "$WORK/before" && [ "$(cursor)" = "$REMEMBERED_CURSOR" ] && break
    sleep 0.1
  done
  cmp -s "$WORK/now" "$WORK/before" ||
    fail "$1: the screen differs: $(diff "$WORK/before" "$WORK/now" | head -5)"
  [ "$(cursor)" = "$REMEMBERED_CURSOR" ] || fail "$1: cursor $(cursor), was $REMEMBERED_CURSOR"
}

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  screen_text >&2 || true
  exit 1
}

# Generous limits: they only matter when something is wrong, and a loaded machine is slow.
wait_for() {
  for _ in $(seq 1 300); do
    grep -qF -- "$1" <<<"$(screen_text)" && return 0
    sleep 0.1
  done
  fail "'$1' never appeared"
}

keys() { tmux -L "$SOCKET" send-keys "$@"; }

wait_exit() {
  for _ in $(seq 1 300); do
    [ -s "$WORK/exit_code" ] && { cat "$WORK/exit_code"; return 0; }
    sleep 0.1
  done
  fail "the program did not end"
}

# The process id of the program (of the wrapper, when there is one).
program_pid() {
  for _ in $(seq 1 300); do
    [ -s "$WORK/pid" ] && { cat "$WORK/pid"; return 0; }
    sleep 0.1
  done
  fail "the program never started"
}

# After the program has ended: the terminal settings are those it found, the alternate screen
# is left and the cursor is visible again.
expect_terminal_restored() {
  cmp -s "$WORK/stty_before" "$WORK/stty_after" ||
    fail "terminal settings changed: $(cat "$WORK/stty_before") -> $(cat "$WORK/stty_after")"
  [ "$(pane_flag alternate_on)" = "0" ] || fail "still on the alternate screen"
  [ "$(pane_flag cursor_flag)" = "1" ] || fail "cursor left hidden"
}

# From the splash screen to the future value of 1000 at 5% for 10 periods, with its actions.
reach_future_value() {
  wait_for "Premere un tasto"
  keys x
  wait_for "MENU PRINCIPALE"
  keys s
  wait_for "OPERAZIONI FINANZIARIE SEMPLICI"
  keys m
  wait_for "RICERCA DEL MONTANTE"
  keys 1000 Enter
  wait_for "(max. 40) :"
  keys 5 Enter
  wait_for "(Intero, max 250)"
  keys 10 Enter
  wait_for "M =       1628.89462677"
}

# From the future value's actions back to the main menu and out with X and a key.
leave_from_result() {
  keys m
  wait_for "OPERAZIONI FINANZIARIE SEMPLICI"
  keys s
  wait_for "MENU PRINCIPALE"
  keys x
  wait_for "Premi un tasto"
  keys q
}

# A fake print spooler first on PATH: keeps its standard input in $WORK/printed and, with a
# delay, sleeps before it ends. Shell builtins only, so that it starts no program itself.
install_fake_lp() {
  local delay=${1:-0}
  mkdir -p "$WORK/bin"
  cat >"$WORK/bin/lp" <<LP
#!/bin/bash
printed=""
while IFS= read -r line || [ -n "\$line" ]; do printed+="\$line"\$'\n'; done
printf '%s' "\$printed" > '$WORK/printed'
printf '%s\n' "\$@" > '$WORK/lp_args'
: > '$WORK/lp_started'
if [ "$delay" != 0 ]; then exec sleep "$delay"; fi
LP
  chmod +x "$WORK/bin/lp"
  FAKE_PATH="$WORK/bin:$PATH"
}

# Another program holding the advisory lock of FILE, as Quorva takes it, until `kill $holder`:
# the lock belongs to the shell's open file, kept by the sleep that replaces it.
hold_lock() {
  (
    exec 9>>"$1"
    flock 9
    exec sleep 60
  ) &
  holder=$!
  for _ in $(seq 1 100); do flock -n "$1" true || return 0; sleep 0.05; done
  fail "no lock held on $1"
}
