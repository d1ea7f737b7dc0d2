#!/usr/bin/env bash
# Builds the program and starts it in this terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target quorva >/dev/null
exec ./build/quorva "$@"
