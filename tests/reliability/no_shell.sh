#!/usr/bin/env bash
# Nothing is run through a shell: under strace, through a save and a print, the only program
# the program starts is the print spooler lp (argument vector "lp" alone, the report's text on
# its standard input), also when TEMP holds shell metacharacters.
set -euo pipefail
source "$(dirname "$0")/../e2e/tmux_lib.bash"
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 0; }

install_fake_lp 0
# LeakSanitizer cannot run under ptrace; leaks are checked by the other tests of this build.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# Each case: the folder of the temporary files, named to break any command line built from it.
for name in "plain" 'odd; touch $WORK_PWNED; x' 'odd $(touch pwned) `touch pwned2` & | > <' \
  "with blanks  and 'quotes' \"too\""; do
  temp="$WORK/$name/"
  mkdir -p "$temp"
  rm -f "$WORK/printed" "$WORK/trace" "$WORK/uscita.txt" "$WORK"/pwned*
  start_wrapped "strace -f -qq -e trace=execve -o $WORK/trace" "TEMP=$temp" "PATH=$FAKE_PATH" \
    "WORK_PWNED=$WORK/pwned"
  reach_future_value
  keys f
  for _ in $(seq 1 300); do [ -s "$WORK/uscita.txt" ] && break; sleep 0.1; done
  keys s
  for _ in $(seq 1 300); do [ -e "$WORK/printed" ] && break; sleep 0.1; done
  leave_from_result
  [ "$(wait_exit)" = 0 ] || fail "[$name] exit code"

  # The programs started: the first is the program itself, started by strace.
  grep -E 'execve\(' "$WORK/trace" | grep -E '= 0$' | sed -E 's/^[0-9]+ +//' >"$WORK/started"
  first=$(head -n 1 "$WORK/started")
  [[ "$first" == "execve(\"$QUORVA_BIN\","* ]] || fail "[$name] first program: $first"
  tail -n +2 "$WORK/started" >"$WORK/children"
  [ "$(wc -l <"$WORK/children")" = 1 ] || fail "[$name] programs started: $(cat "$WORK/children")"
  grep -qE "^execve\(\"$WORK/bin/lp\", \[\"lp\"\]," "$WORK/children" ||
    fail "[$name] the one program started is not lp alone: $(cat "$WORK/children")"
  # Failed lookups along PATH are lp too, never a shell.
  if grep -E 'execve\(' "$WORK/trace" | tail -n +2 | grep -vqE 'execve\("[^"]*/lp", \["lp"\]'; then
    fail "[$name] something other than lp was tried: $(grep execve "$WORK/trace")"
  fi
  grep -qF "       ---SM---SM---SM---SM---SM---SM---SM---SM" "$WORK/printed" ||
    fail "[$name] the spooler did not get the report"
  grep -qF "       M =       1628.89462677" "$WORK/printed" || fail "[$name] no M line printed"
  grep -q $'\r' "$WORK/printed" && fail "[$name] printed text has CR"
  [ -s "$WORK/uscita.txt" ] || fail "[$name] nothing saved"
  ls "$WORK"/pwned* >/dev/null 2>&1 && fail "[$name] a metacharacter in TEMP ran a command"
  [ -z "$(ls -A "$temp")" ] || fail "[$name] temporary files left in the TEMP folder"
  echo "ok: TEMP='$temp' -> only lp started, with the report on its standard input"
done
echo "no shell: ok"
