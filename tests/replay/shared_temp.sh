#!/usr/bin/env bash
# Several programs at once on the same files, as a user who keeps two windows open meets them:
# two sessions on one TEMP pressing F and S over and over, each in its own folder, save and
# print only their own reports, every one whole; a TEMP longer than 255 bytes is used whole, and
# one too long for the system is refused with runtime error 3.
set -euo pipefail
replay=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# A future value of C at 5% for 10 periods, then F and S N times each, then the farewell.
session_keys() {
  local principal=$1 count=$2
  printf 'xsm%s<Enter>5<Enter>10<Enter>\n' "$principal"
  for _ in $(seq 1 "$count"); do printf 'fs'; done
  printf '\nmsxq\n'
}

count=300
mkdir -p temp one two
session_keys 1000 "$count" >one.keys
session_keys 2000 "$count" >two.keys
(cd one && TEMP="$work/temp/" "$replay" --printer printed.txt ../one.keys >/dev/null 2>err.txt) &
first=$!
(cd two && TEMP="$work/temp/" "$replay" --printer printed.txt ../two.keys >/dev/null 2>err.txt) &
second=$!
wait "$first" || fail "first session: exit code $?, $(cat one/err.txt)"
wait "$second" || fail "second session: exit code $?, $(cat two/err.txt)"

# Each binder and each print: exactly its own reports, whole, none of the other's.
for run in one:1000 two:2000; do
  folder=${run%%:*} principal=${run##*:}
  reports=$(grep -c -- '---SM---SM' "$folder/uscita.txt" || true)
  own=$(grep -c "       C = *$principal"$'\r$' "$folder/uscita.txt" || true)
  [ "$reports" = "$count" ] && [ "$own" = "$count" ] ||
    fail "$folder/uscita.txt: $reports reports, $own of its own, expected $count"
  printed=$(grep -c -- '---SM---SM' "$folder/printed.txt" || true)
  printed_own=$(grep -c "^       C = *$principal\$" "$folder/printed.txt" || true)
  [ "$printed" = "$count" ] && [ "$printed_own" = "$count" ] ||
    fail "$folder/printed.txt: $printed reports, $printed_own of its own, expected $count"
  # Whole reports: the file is the same report over and over.
  head -c "$(($(stat -c %s "$folder/uscita.txt") / count))" "$folder/uscita.txt" >"$work/one_report"
  for _ in $(seq 1 "$count"); do cat "$work/one_report"; done | cmp -s - "$folder/uscita.txt" ||
    fail "$folder/uscita.txt is not $count whole reports"
done
[ ! -e temp/stampa.tmp ] && [ ! -e temp/listato.tmp ] || fail "temporary files left behind"
echo "ok: two sessions on one TEMP, $count F and $count S each: every report its own and whole"

# A TEMP of more than 255 bytes: the folder it names, not a cut name beside it.
long="$work/$(printf 'a%.0s' $(seq 1 250))/"
mkdir -p "$long" long
printf 'xsm1000<Enter>5<Enter>10<Enter>f' >long.keys
(cd long && TEMP="$long" "$replay" ../long.keys >/dev/null 2>&1) || [ $? = 2 ] ||
  fail "long TEMP: exit code"
[ "$(find "$work" -maxdepth 1 -name '*stampa.tmp' | wc -l)" = 0 ] ||
  fail "long TEMP: a temporary file landed beside the folder"
grep -q -- '---SM---SM' long/uscita.txt || fail "long TEMP: the report was not saved"
# One name longer than the system takes: runtime error 3, nothing written anywhere.
for temp in "${long%/}" "$long$(printf 'b%.0s' $(seq 1 300))/"; do
  code=0
  (cd long && TEMP="$temp" "$replay" ../long.keys >/dev/null 2>&1) || code=$?
  [ "$code" = 3 ] || fail "TEMP too long (${#temp} bytes): exit code $code, expected 3"
done
[ "$(find "$work" -name '*stampa.tmp' | wc -l)" = 0 ] || fail "too long TEMP: a file was made"
echo "shared TEMP and long TEMP: ok"
