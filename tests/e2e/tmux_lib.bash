# Helpers for driving the built program in a detached tmux at 80x25. Sourced, not run.
QUORVA_BIN=$(realpath "$1")
WORK=$(mktemp -d)
SOCKET="quorva-e2e-$$"
export LANG=C.UTF-8 LC_ALL=C.UTF-8

cleanup() {
  tmux -L "$SOCKET" kill-server >/dev/null 2>&1 || true
  chmod -R u+w "$WORK" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# Starts the program in $WORK with the given environment assignments; its exit code lands in
# $WORK/exit_code.
start_program() {
  printf 'set -g status off\nset -g default-terminal screen-256color\n' >"$WORK/tmux.conf"
  tmux -L "$SOCKET" -f "$WORK/tmux.conf" new-session -d -x 80 -y 25 -c "$WORK" \
    "env $* '$QUORVA_BIN'; echo \$? > '$WORK/exit_code'; sleep 30"
}

screen_text() { tmux -L "$SOCKET" capture-pane -p; }

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  screen_text >&2 || true
  exit 1
}

wait_for() {
  for _ in $(seq 1 150); do
    screen_text | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "'$1' never appeared"
}

keys() { tmux -L "$SOCKET" send-keys "$@"; }

wait_exit() {
  for _ in $(seq 1 100); do
    [ -s "$WORK/exit_code" ] && { cat "$WORK/exit_code"; return 0; }
    sleep 0.1
  done
  fail "the program did not end"
}
