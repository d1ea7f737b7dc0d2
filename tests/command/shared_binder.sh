#!/usr/bin/env bash
# Several appenders on one binder, one of them failing: no record anyone else appended is lost.
# A failing write held two seconds (strace) while another program appends, and appenders under
# a file size limit beside others that succeed.
set -euo pipefail
quorva=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
reports() { grep -c -- "---SM---SM" uscita.txt || true; }

"$quorva" calcola --faldone SM 1000 5 1 || fail "first record"
if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
  # LeakSanitizer cannot work under ptrace; the leak checks run in the other tests.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  # The append's write waits 2 s and then fails with ENOSPC, nothing written; the second program
  # appends meanwhile and its record must stay. Which write is the append's is counted on a
  # trial run elsewhere (a sanitizer's runtime may write first).
  mkdir trial
  (cd trial && strace -o ../writes.txt -e trace=write "$quorva" calcola --faldone SM 1000 5 2)
  nth=$(grep '^write(' writes.txt | grep -n -- '---SM' | head -n 1 | cut -d: -f1)
  [ -n "$nth" ] || fail "no write of the record in the trial run"
  code=0
  strace -o /dev/null -e inject=write:delay_enter=2000000:error=ENOSPC:when="$nth" \
    "$quorva" calcola --faldone SM 1000 5 2 2>err.txt &
  failing=$!
  sleep 0.5
  "$quorva" calcola --faldone SM 1000 5 3 || fail "the second appender: exit code $?"
  wait "$failing" || code=$?
  [ "$code" = 101 ] || fail "the failing appender: exit code $code"
  grep -q 'disco pieno' err.txt || fail "the failing appender: $(cat err.txt)"
  [ "$(reports)" = 2 ] || fail "$(reports) records after a failed append beside another, expected 2"
  grep -q $'       n =          3\r$' uscita.txt || fail "the second appender's record is gone"
  echo "ok: a failed append held 2 s removed nothing another program appended"
else
  echo "SKIP: strace cannot trace here"
fi

# Two loops of appends and one under a size limit below the binder's size, all at once.
before=$(reports)
limit=$(($(stat -c %s uscita.txt) - 1))
loop() { for _ in $(seq 1 150); do "$quorva" calcola --faldone SM 1000 5 "$1" 2>/dev/null || :; done; }
loop 4 &
a=$!
loop 5 &
b=$!
(ulimit -f unlimited; prlimit --fsize="$limit" bash -c "$(declare -f loop); quorva=$quorva; loop 6") &
c=$!
wait "$a" "$b" "$c"
[ "$(reports)" = "$((before + 300))" ] ||
  fail "$(reports) records, expected $((before + 300)): a failed append removed others' records"
! grep -q $'       n =          6\r$' uscita.txt || fail "a record written past the size limit"
echo "shared binder: ok"
