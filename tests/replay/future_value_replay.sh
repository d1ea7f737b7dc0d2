#!/usr/bin/env bash
# quorva-replay on a key file: a future value saved to uscita.txt and the program left, then
# the same keys cut short at the result; the screens, the exit codes and the file bytes checked.
set -euo pipefail
replay=$(realpath "$1")
keys=$(realpath "$(dirname "$0")/future_value.keys")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

code=0
TEMP="$work/" "$replay" "$keys" >screen.txt 2>stderr.txt || code=$?
[ "$code" = 0 ] || fail "exit code $code: $(cat stderr.txt)"
[ "$(wc -l <screen.txt)" = 25 ] || fail "the screen is not 25 rows"
grep -qx '                     Grazie di aver usato Quorva. Arrivederci!' screen.txt ||
  fail "no farewell on the final screen"
printf '\r\n       ---SM---SM---SM---SM---SM---SM---SM---SM\r\n\r\n       C =       1000\r\n       n =         10\r\n       i =          5.00 %%\r\n\r\n       M =       1628.89462677\r\n\r\n' >expected.txt
cmp -s expected.txt uscita.txt || fail "uscita.txt differs: $(od -c uscita.txt | head -20)"
[ ! -e stampa.tmp ] && [ ! -e listato.tmp ] || fail "temporary files left behind"

# Cut short: the screen the program waits on, exit code 2, nothing saved.
rm uscita.txt
code=0
printf 'xsm1000<Enter>5<Enter>10<Enter>' | TEMP="$work/" "$replay" - >screen.txt 2>/dev/null ||
  code=$?
[ "$code" = 2 ] || fail "exit code $code when the keys ran out"
grep -qx '                M =       1628.89462677' screen.txt || fail "no M row: $(cat screen.txt)"
grep -qx '                C =       1000' screen.txt || fail "no C row"
[ ! -e uscita.txt ] || fail "uscita.txt written without F"

# A key file that is not one: exit code 1 and the line named.
code=0
printf 'x\n<Entr>' | "$replay" - >/dev/null 2>stderr.txt || code=$?
[ "$code" = 1 ] && grep -q 'riga 2' stderr.txt || fail "bad key file: code $code, $(cat stderr.txt)"
echo "future value replay: ok"
