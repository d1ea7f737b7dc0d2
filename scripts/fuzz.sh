#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for a bounded time.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
root=$PWD
cmake -S . -B build-fuzz -DQUORVA_FUZZ=ON -DQUORVA_TESTS=OFF -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_number_reader fuzz_line_editor >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {
  local name=$1
  shift
  mkdir -p "$work/$name"
  # Crash inputs land in the work folder and are printed by libFuzzer as hex and bytes.
  if ! (cd "$work" && "$root/build-fuzz/tests/fuzz/fuzz_$name" "$work/$name" \
      -max_total_time="$seconds" -print_final_stats=1 "$@" >"$work/$name.log" 2>&1); then
    tail -n 60 "$work/$name.log" >&2
    echo "fuzz $name: FAULT" >&2
    exit 1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" | grep -o '[0-9]*$')
  echo "fuzz $name: $runs executions in ${seconds} s, no fault"
}
run number_reader -max_len=80 -dict="$PWD/tests/fuzz/number_reader.dict"
run line_editor -max_len=400
