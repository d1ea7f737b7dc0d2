#!/usr/bin/env bash
# On a terminal larger than 80x25 the picture stands in the middle, with every cell around it
# painted black (so that a light colour theme does not show), and inside it exactly the cells of
# 80x25; after a resize it is centred again and drawn exactly; back at 80x25 it is as before.
# (tmux's screen-256color has no background erase, so the margins are painted with black blanks;
# where the terminal has it, one clear in black paints them, which tmux's capture cannot show.)
set -euo pipefail
source "$(dirname "$0")/tmux_lib.bash"

resize() { tmux -L "$SOCKET" resize-window -x "$1" -y "$2"; }
# Where the cursor stands, shown or not: it must move with the picture.
cursor_position() { tmux -L "$SOCKET" display-message -p '#{cursor_x},#{cursor_y}'; }

# The screen at COLUMNS x ROWS holds the 80x25 cells of $WORK/base in its middle, black around.
centred() {
  screen_cells >"$WORK/now"
  python3 - "$WORK/base" "$WORK/now" "$1" "$2" <<'PYTHON'
import ast, sys
def load(path):
    rows = {}
    for line in open(path):
        number, cells = line.split(" ", 1)
        rows[int(number)] = ast.literal_eval(cells)
    return rows
base, now = load(sys.argv[1]), load(sys.argv[2])
columns, rows = int(sys.argv[3]), int(sys.argv[4])
top, left = (rows - 25) // 2, (columns - 80) // 2
black = ("bg", 40)
for row in range(rows):
    cells = now.get(row, [])
    cells = cells + [("bg", None)] * (columns - len(cells))
    for column, cell in enumerate(cells[:columns]):
        inside = top <= row < top + 25 and left <= column < left + 80
        if not inside:
            if cell != black:
                sys.exit(f"row {row} column {column} outside the picture: {cell}")
            continue
        picture = base.get(row - top, [])
        want = picture[column - left] if column - left < len(picture) else ("bg", None)
        if cell != want:
            sys.exit(f"row {row} column {column}: {cell}, at 80x25 {want}")
PYTHON
}

wait_centred() {
  for _ in $(seq 1 300); do
    centred "$1" "$2" 2>/dev/null && return 0
    sleep 0.1
  done
  centred "$1" "$2" || fail "at $1x$2 the picture is not centred on black"
}

start_program "TEMP=$WORK/"
reach_future_value
sleep 0.3
# At 80x25 nothing moves: the title where the screen puts it, the whole terminal black.
sed -n 1p <<<"$(screen_text)" | grep -qx '                             RICERCA DEL MONTANTE' ||
  fail "the title moved at 80x25"
screen_cells >"$WORK/base"
wait_centred 80 25
for size in "100 30" "132 43" "100 30" "81 26"; do
  # shellcheck disable=SC2086
  resize $size
  wait_centred $size
  echo "ok: result centred at ${size/ /x}"
done
resize 80 25
wait_centred 80 25

# A prompt with its cursor: the cursor moves with the picture.
keys Space
wait_for "RICERCA DEL MONTANTE"
keys 12
wait_for ":  12"
sleep 0.3
screen_cells >"$WORK/base"
[ "$(cursor_position)" = "58,2" ] || fail "cursor at $(cursor_position) at 80x25"
resize 132 43
wait_centred 132 43
[ "$(cursor_position)" = "84,11" ] || fail "cursor at $(cursor_position) at 132x43"
# A key typed on the larger terminal lands in the picture as anywhere else.
keys 3
wait_for ":  123"
resize 80 25
wait_for ":  123"
[ "$(cursor_position)" = "59,2" ] || fail "cursor at $(cursor_position) back at 80x25"
keys Escape 1000 Enter 5 Enter 10 Enter
wait_for "M =       1628.89462677"
leave_from_result
code=$(wait_exit)
[ "$code" = "0" ] || fail "exit code $code"
expect_terminal_restored
echo "larger terminal: ok"
