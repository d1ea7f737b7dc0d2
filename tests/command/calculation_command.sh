#!/usr/bin/env bash
# The built program's calcola command as a user runs it: the two names, the exit codes, a batch
# from a pipe, the binder's bytes, no temporary file, and output that cannot be written.
set -euo pipefail
quorva=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$("$quorva" calcola --csv SM 1000 5 10)
[ "$out" = $'C,i%,n,M\n1000,5.00,10,1628.89462677' ] || fail "calcola --csv: $out"
[ "$("$quorva" calc --csv sm 1000 5 10)" = "$out" ] || fail "calc is not the same command"
# Read whole before grep: with pipefail, grep -q leaving early can fail the writer on a closed pipe.
calcola_help=$("$quorva" calcola --help)
grep -q 'quorva calcola CODICE VALORE' <<<"$("$quorva" --help)" || fail "--help does not name calcola"
grep -q '^  AF  PIANI DI AMMORTAMENTO' <<<"$calcola_help" || fail "calcola --help: no AF"

code=0
"$quorva" calcola SM 1000 41 10 >out.txt 2>err.txt || code=$?
[ "$code" = 2 ] || fail "refused value: exit code $code"
[ ! -s out.txt ] || fail "refused value: standard output not empty"
grep -q 'Inserire un numero entro il limite ammesso' err.txt || fail "refusal: $(cat err.txt)"

# A batch from a pipe, with TEMP naming no folder: the command makes no temporary file.
code=0
printf 'SM 1000 5 10\nSM 1000 0 10\nAF 1000 E 3 1\n' |
  TEMP=/no/such/folder/ "$quorva" calcola --faldone - >out.txt 2>err.txt || code=$?
[ "$code" = 2 ] || fail "batch: exit code $code"
[ ! -s out.txt ] || fail "--faldone alone wrote to standard output"
[ "$(cat err.txt)" = "quorva calcola: riga 2: SM: i% = 0 (il tasso di interesse di un periodo, in percentuale): Inserire un numero > 0" ] ||
  fail "batch refusal: $(cat err.txt)"
printf '\r\n       ---SM---SM---SM---SM---SM---SM---SM---SM\r\n\r\n       C =       1000\r\n       n =         10\r\n       i =          5.00 %%\r\n\r\n       M =       1628.89462677\r\n\r\n' >expected.txt
cmp -s expected.txt uscita.txt || fail "uscita.txt differs: $(od -c uscita.txt | head)"
grep -q '\\r  *\\n' <<<"$(head -c 2 listato.txt | od -An -c)" || fail "listato.txt does not begin with CR LF"
[ "$(ls | sort | tr '\n' ' ')" = "err.txt expected.txt listato.txt out.txt uscita.txt " ] ||
  fail "files left: $(ls)"

# Every code in one JSON batch: one well-formed array, each value read back as the number
# printed (a parser of its own, not the program's).
printf 'SM 1000 5 10\nSN 1000 5 2000\nSC 1000000 5 10\nSI 1000 2000 10\nSA 12 1\nSP 12 12\nSE 12 12\nRS 100 5 10\nRN 1000 10 200\nRA 100 5 10\nRR 1000 1 10\nRI 1000 100 12 12\nAF 1000 N 12 10 12\nAI 1000 E 10 1\n' |
  "$quorva" calcola --json - >all.json || fail "JSON batch: exit code $?"
python3 - all.json <<'PYTHON' || fail "JSON batch is not what it should be"
import json, sys
calculations = json.load(open(sys.argv[1]))
codes = [c["codice"] for c in calculations]
assert codes == "SM SN SC SI SA SP SE RS RN RA RR RI AF AI".split(), codes
assert [c["riga"] for c in calculations] == list(range(1, 15))
for c in calculations:
    for value in c["dati"] + c["risultati"]:
        assert value["testo"], value
    for row in c.get("righe", []):
        assert sorted(row) == ["DR", "QI", "QK", "RP", "k"], row
assert calculations[0]["risultati"][0]["testo"] == "1628.89462677"
assert len(calculations[12]["righe"]) == 10
PYTHON
rm all.json

# A plan's chart: one well-formed SVG document (xmllint where installed, else Python's parser),
# its Italian legend, the listing still appended with the binder; no picture for a result or a
# batch.
"$quorva" calcola --svg --faldone AF 100000 E 240 0.5 >piano.svg || fail "--svg: exit code $?"
if command -v xmllint >/dev/null; then
  xmllint --noout piano.svg || fail "piano.svg is not well-formed XML"
else
  python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' piano.svg ||
    fail "piano.svg is not well-formed XML"
fi
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' piano.svg || fail "piano.svg: no svg element"
grep -q 'quota capitale (QK)' piano.svg || fail "piano.svg: no legend"
grep -q -- '---AF---AF' listato.txt || fail "--svg --faldone: no listing appended"
grep -q -- '--svg AF 100000 E 240 0.5 > piano.svg' <<<"$calcola_help" ||
  fail "calcola --help: no --svg example"
for args in "SM 1000 5 10" "-"; do
  code=0
  # shellcheck disable=SC2086 # the words are the arguments
  "$quorva" calcola --svg $args </dev/null >out.txt 2>err.txt || code=$?
  [ "$code" = 2 ] && [ ! -s out.txt ] && grep -q -- '--svg' err.txt ||
    fail "--svg $args: exit code $code, $(cat err.txt)"
done
rm piano.svg listato.txt out.txt err.txt

# Standard output that cannot be written: 101 and a message; a reader that stops early: 101,
# no message.
code=0
"$quorva" calcola SM 1000 5 10 >/dev/full 2>err.txt || code=$?
[ "$code" = 101 ] || fail "/dev/full: exit code $code"
grep -q 'scrittura dei risultati non riuscita: disco pieno' err.txt || fail "/dev/full: $(cat err.txt)"
set +o pipefail
code=$("$quorva" calcola --json AF 1000000 E 1200 0.5 2>err.txt | head -n 1 >/dev/null; echo "${PIPESTATUS[0]}")
set -o pipefail
[ "$code" = 101 ] && [ ! -s err.txt ] || fail "closed pipe: exit code $code, $(cat err.txt)"
[ "$("$quorva" calcola --csv AF 1000000 E 1200 0.5 | wc -l)" = 1201 ] || fail "1200-row plan"
echo "calculation command: ok"
