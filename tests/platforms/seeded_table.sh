#!/usr/bin/env bash
# The seeded table of calculations (seeded_calculations.py) through `quorva calcola -`:
#   seeded_table.sh PROGRAM [REFERENCE]
# PROGRAM (and REFERENCE) is the built quorva, or a script that starts it under an emulator.
# Alone it checks that the table does what it is for: every code computed more than 100 times,
# refusals among them, plans of 1200 rows. With REFERENCE, the program built for another
# processor, it also runs the same table through REFERENCE and requires the same bytes: the
# whole --json output (every input and result as the screen shows it and its exact value, every
# plan row), the refusals on standard error with the exit code, and the binders that --faldone
# appends (uscita.txt with every report, listato.txt with every listing). A difference is
# listed calculation by calculation, with the table's line.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
program=$(realpath "$1")
reference=${2:+$(realpath "$2")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

python3 "$here/seeded_calculations.py" >"$work/table.txt"

# The table through one program: out/<name>/ gets calcola.json, calcola.err, the exit codes and
# the two binders.
run_table() {
  local name=$1 quorva=$2 code
  mkdir -p "$work/$name"
  (
    cd "$work/$name"
    code=0
    "$quorva" calcola --json - <../table.txt >calcola.json 2>calcola.err || code=$?
    echo "json $code" >codes.txt
    code=0
    "$quorva" calcola --faldone - <../table.txt >faldone.out 2>faldone.err || code=$?
    echo "faldone $code" >>codes.txt
  )
}

start=$SECONDS
run_table program "$program"
program_seconds=$((SECONDS - start))

# What the table covers, read from the program's own output.
python3 - "$work/table.txt" "$work/program" <<'PYTHON' || fail "the table does not cover what it should"
import collections, json, sys
table = open(sys.argv[1]).read().splitlines()
folder = sys.argv[2]
calculations = json.load(open(folder + "/calcola.json"))
refusals = open(folder + "/calcola.err").read().splitlines()
codes = open(folder + "/codes.txt").read().split()
computed = collections.Counter(c["codice"] for c in calculations)
expected = "SM SN SC SI SA SP SE RS RN RA RR RI AF AI".split()
assert sorted(computed) == sorted(expected), computed
assert min(computed.values()) > 100, computed
assert len(calculations) + len(refusals) == len(table) >= 2000, (len(calculations), len(refusals))
assert 0 < len(refusals) < len(table) // 10, len(refusals)
assert codes == ["json", "2", "faldone", "2"], codes
long_plans = [c for c in calculations if len(c.get("righe", [])) == 1200]
assert {c["codice"] for c in long_plans} == {"AF", "AI"}, len(long_plans)
rows = sum(len(c.get("righe", [])) for c in calculations)
print(f"seeded table: {len(table)} calculations, {len(refusals)} refused, "
      f"{len(long_plans)} plans of 1200 rows, {rows} plan rows")
PYTHON
[ -s "$work/program/uscita.txt" ] && [ -s "$work/program/listato.txt" ] || fail "no binder written"

[ -n "$reference" ] || exit 0
start=$SECONDS
run_table reference "$reference"
reference_seconds=$((SECONDS - start))

same=true
for file in calcola.json calcola.err codes.txt faldone.out faldone.err uscita.txt listato.txt; do
  if ! cmp -s "$work/program/$file" "$work/reference/$file"; then
    same=false
    echo "DIFFERENT: $file ($(wc -c <"$work/program/$file") and $(wc -c <"$work/reference/$file") bytes)" >&2
  fi
done
if ! $same; then
  # Calculation by calculation: the line of the table and each value whose text or exact value
  # differs.
  python3 - "$work/table.txt" "$work/program/calcola.json" "$work/reference/calcola.json" <<'PYTHON' >&2 || true
import json, sys
table = open(sys.argv[1]).read().splitlines()
ours, theirs = (json.load(open(path), parse_float=str, parse_int=str) for path in sys.argv[2:4])
def fields(c):
    out = {}
    for group in ("dati", "risultati"):
        for value in c.get(group, []):
            out[f"{group} {value['nome']}"] = (value.get("testo"), value.get("valore"))
    for row in c.get("righe", []):
        for name in ("RP", "QK", "QI", "DR"):
            out[f"riga {row['k']} {name}"] = (row[name]["testo"], row[name]["valore"])
    return out
by_line = [{c["riga"]: c for c in calculations} for calculations in (ours, theirs)]
differing = 0
for line in sorted(set(by_line[0]) | set(by_line[1]), key=int):
    a, b = by_line[0].get(line, {}), by_line[1].get(line, {})
    if a == b:
        continue
    differing += 1
    if differing > 40:
        continue
    print(f"line {line}: {table[int(line) - 1]}")
    fa, fb = fields(a), fields(b)
    keys = [k for k in dict.fromkeys(list(fa) + list(fb)) if fa.get(k) != fb.get(k)]
    for key in keys[:6]:
        print(f"    {key}: {fa.get(key)} against {fb.get(key)}")
    if len(keys) > 6:
        print(f"    and {len(keys) - 6} more values")
print(f"{differing} of {len(ours)} calculations differ in the JSON "
      f"({len(ours)} and {len(theirs)} computed)")
PYTHON
  diff <(iconv -f CP437 "$work/program/listato.txt") <(iconv -f CP437 "$work/reference/listato.txt") |
    head -n 20 >&2 || true
  fail "the seeded table gives other bytes than the reference"
fi
echo "seeded table: the same bytes as the reference ($(wc -c <"$work/program/calcola.json") bytes" \
  "of JSON, $(wc -c <"$work/program/uscita.txt") of uscita.txt, $(wc -c <"$work/program/listato.txt")" \
  "of listato.txt; ${program_seconds} s here, ${reference_seconds} s for the reference)"
