#!/usr/bin/env bash
# Builds the program and starts it in this terminal: first the Debian packages the build needs
# (scripts/packages.txt, "run"), then the program alone, without the tests, in build-run/.
# When nothing changed it prints nothing and starts the program at once.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.bash
require_packages run

build=build-run
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "Configuring the build in $build/ (once)"
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVA_TESTS=OFF
fi
# A build with nothing to do only says which targets are up to date: those lines are left out,
# what is compiled and linked is shown.
cmake --build "$build" -j "$(nproc)" --target quorva |
  { grep -vE '^\[ *[0-9]+%\] Built target |^Consolidate compiler generated dependencies' || true; }
exec "./$build/quorva" "$@"
