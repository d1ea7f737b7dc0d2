#!/usr/bin/env bash
# F2 shows the plan's chart on the terminal, from a schedule page and from the action line; any
# key brings back the same picture (text, colours, cursor) and is not taken as a choice.
# Outside a UTF-8 locale the chart is drawn in ASCII.
set -euo pipefail
source "$(dirname "$0")/tmux_lib.bash"

# F2, the chart, a key, and the screen exactly as it was.
check_chart_and_back() {
  local where=$1 leaving_key=$2
  sleep 0.3
  remember_screen
  keys F2
  wait_for "AMMORTAMENTO ITALIANO A QUOTA CAPITALE COSTANTE"
  wait_for "Premere un tasto qualsiasi per tornare al piano"
  [ "$(cursor)" = "hidden" ] || fail "$where: the cursor is shown on the chart"
  screen_text >"$WORK/chart"
  screen_cells >"$WORK/chart_cells"
  keys "$leaving_key"
  expect_screen_back "$where"
  echo "ok: $where -> chart, then the same screen and cursor"
}

reach_italian_plan() {
  wait_for "Premere un tasto"
  keys x a i
  wait_for "Inserire il capitale"
  keys 1000 Enter
  wait_for "Altrimenti premere un tasto qualsiasi"
  keys e
  wait_for "Inserire la durata in periodi"
  keys 40 Enter
  wait_for "Inserire il tasso di interesse periodico"
  keys 1 Enter
  wait_for "per schermata successiva"
}

start_program "TEMP=$WORK/"
reach_italian_plan
check_chart_and_back "first page" +
grep -q '[▁▂▃▄▅▆▇]' "$WORK/chart" || fail "no eighth blocks in a UTF-8 locale"
grep -qF "▔▔▔▔" "$WORK/chart" || fail "no base line under the bars"
# The parts of the bars that fill a cell are blanks on the colour of QK (green) and QI (magenta).
grep -qF "('bg', 42)" "$WORK/chart_cells" || fail "no cell filled with the colour of QK"
grep -qF "('bg', 45)" "$WORK/chart_cells" || fail "no cell filled with the colour of QI"
grep -qF "una colonna per ogni periodo" "$WORK/chart" || fail "the grouping is not said"
keys Enter Enter
wait_for "per il menù"
check_chart_and_back "last page" Enter
keys Enter
wait_for "salva su faldone"
check_chart_and_back "action line" Enter
keys m m x
wait_for "Premi un tasto"
keys q
code=$(wait_exit)
[ "$code" = "0" ] || fail "exit code $code"

start_program "TEMP=$WORK/" LANG=C LC_ALL=C
reach_italian_plan
check_chart_and_back "first page, C locale" x
grep -qF "('bg', 42)" "$WORK/chart_cells" || fail "no bars in colour outside UTF-8"
grep -q '[_=#]' "$WORK/chart" || fail "no ASCII stand-ins of the eighth blocks outside UTF-8"
grep -qF "|" "$WORK/chart" || fail "no ASCII axis outside UTF-8"
grep -qF -- "-----" "$WORK/chart" || fail "no ASCII base line outside UTF-8"
LC_ALL=C grep -q '[^ -~]' "$WORK/chart" && fail "characters beyond ASCII outside UTF-8"
keys Enter Enter Enter
wait_for "salva su faldone"
keys m m x
wait_for "Premi un tasto"
keys q
code=$(wait_exit)
[ "$code" = "0" ] || fail "exit code $code"
echo "plan chart: ok"
