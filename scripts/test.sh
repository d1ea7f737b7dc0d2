#!/usr/bin/env bash
# Builds and runs every test: the normal build (benchmarks compiled, not run), the same tests with
# the software extended arithmetic, the Debian package and the install tree checked, on an
# x86-64 machine the arm64 build, whose tests run under qemu and whose seeded table must give
# the x86-64 program's bytes, the web page built and tested in headless chromium, then the same
# suite under AddressSanitizer and UndefinedBehaviorSanitizer (the soak and the reliability tests
# included), then the formatting check, the fuzzers and the soak under valgrind. First the Debian
# packages all this needs (scripts/packages.txt, "run", "test", "web", "test-web" and, on x86-64,
# "arm64"). Works the same in a copy without .git.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.bash
cross_arm64=false
[ "$(uname -m)" = x86_64 ] && cross_arm64=true
purposes=(run test web test-web)
if $cross_arm64; then purposes+=(arm64); fi
require_packages "${purposes[@]}"
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVA_WERROR=ON -DQUORVA_BENCHMARKS=ON \
  -DQUORVA_TESTS=ON
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure

# The same tests with the extended arithmetic done in software, as on processors without the x87
# (arm64, WebAssembly): every result must come out the same, and the seeded table of
# calculations the same bytes as with the x87's.
cmake -S . -B build-soft -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVA_WERROR=ON -DQUORVA_TESTS=ON \
  -DQUORVA_SOFT_EXTENDED=ON -DQUORVA_REFERENCE_PROGRAM="$PWD/build/quorva"
cmake --build build-soft -j "$jobs"
ctest --test-dir build-soft -j "$jobs" --output-on-failure

# The package as a fresh machine gets it: built with cpack, unpacked into an empty root, run from
# there; then the install tree of cmake --install with its manual pages and the completion.
packaging=$(mktemp -d)
trap 'rm -rf "$packaging"' EXIT
(cd build && rm -f quorva_*.deb && cpack -G DEB >/dev/null)
deb=$(ls build/quorva_*.deb)
grep -q 'libncursesw6' <<<"$(dpkg-deb -f "$deb" Depends)" || { echo "package: no ncurses dependency" >&2; exit 1; }
dpkg-deb -x "$deb" "$packaging/root"
"$packaging/root/usr/bin/quorva" --version
"$packaging/root/usr/bin/quorva-replay" --version
for file in usr/share/man/man1/quorva.1.gz usr/share/man/man1/quorva-replay.1.gz \
  usr/share/man/it/man1/quorva.1.gz usr/share/man/it/man1/quorva-replay.1.gz \
  usr/share/bash-completion/completions/quorva; do
  [ -f "$packaging/root/$file" ] || { echo "package: no /$file" >&2; exit 1; }
done
bash tests/command/completion.sh "$packaging/root/usr/bin/quorva" \
  "$packaging/root/usr/share/bash-completion/completions/quorva"
cmake --install build --prefix "$packaging/prefix" >/dev/null
"$packaging/prefix/bin/quorva" --version >/dev/null
for page in man1/quorva.1.gz man1/quorva-replay.1.gz it/man1/quorva.1.gz it/man1/quorva-replay.1.gz; do
  man_warnings=$(LC_ALL=C.UTF-8 MANPAGER=cat MANWIDTH=80 man --warnings -l \
    "$packaging/prefix/share/man/$page" 2>&1 >/dev/null || echo "man failed")
  [ -z "$man_warnings" ] || { echo "$page: $man_warnings" >&2; exit 1; }
done
# Each output read whole before grep -q: under pipefail its early exit could fail the writer.
grep -q 'iconv -f CP437' <<<"$(LC_ALL=C.UTF-8 MANPAGER=cat man -l "$packaging/prefix/share/man/man1/quorva.1.gz")" ||
  { echo "quorva.1: no iconv line" >&2; exit 1; }
# man chooses the page by the locale: the Italian one in an Italian locale (built here, so the
# machine needs none of its own), the English one otherwise; both found from the manual path.
localedef -i it_IT -f UTF-8 "$packaging/it_IT.UTF-8" >/dev/null 2>&1 || true
man_in() {
  env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LOCPATH="$packaging" LANG="$1" \
    MANPATH="$packaging/prefix/share/man" MANPAGER=cat MANWIDTH=80 man "$2" 2>&1
}
for page in quorva quorva-replay; do
  grep -q '^NOME' <<<"$(man_in it_IT.UTF-8 "$page")" ||
    { echo "$page: LANG=it_IT.UTF-8 man does not show the Italian page" >&2; exit 1; }
  grep -q '^NAME' <<<"$(man_in C.UTF-8 "$page")" ||
    { echo "$page: LANG=C.UTF-8 man does not show the English page" >&2; exit 1; }
done
grep -q 'Menù principale' <<<"$(man_in it_IT.UTF-8 quorva)" ||
  { echo "quorva.1 (it): the accented text is not shown" >&2; exit 1; }

# The same sources for 64-bit ARM (Debian arm64): Debian's cross compiler and the arm64 libraries
# (cmake/aarch64-linux-gnu.cmake), no sanitizer, fuzzer or benchmark; ctest runs the unit tests,
# the command-line tests, the replay and the soak under qemu-aarch64, and the seeded table of
# calculations against build/quorva. On an ARM machine the native build above is that build.
if $cross_arm64; then
  arm64_start=$SECONDS
  cmake -S . -B build-arm64 --toolchain cmake/aarch64-linux-gnu.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
    -DQUORVA_WERROR=ON -DQUORVA_TESTS=ON -DQUORVA_REFERENCE_PROGRAM="$PWD/build/quorva"
  cmake --build build-arm64 -j "$jobs"
  ctest --test-dir build-arm64 -j "$jobs" --output-on-failure
  # Its Debian package is one for arm64, with arm64 programs that start.
  (cd build-arm64 && rm -f quorva_*.deb && cpack -G DEB >/dev/null)
  deb=$(ls build-arm64/quorva_*.deb)
  [ "$(dpkg-deb -f "$deb" Architecture)" = arm64 ] || { echo "arm64 package: $deb" >&2; exit 1; }
  dpkg-deb -x "$deb" "$packaging/arm64"
  grep -q 'ARM aarch64' <<<"$(file "$packaging/arm64/usr/bin/quorva")" ||
    { echo "arm64 package: $(file "$packaging/arm64/usr/bin/quorva")" >&2; exit 1; }
  qemu-aarch64 -L / "$packaging/arm64/usr/bin/quorva" --version
  echo "arm64: cross build, tests under qemu and package in $((SECONDS - arm64_start)) s"
else
  echo "arm64: no cross build on $(uname -m) (the build above is this processor's)"
fi

# The web page (scripts/web.sh, which also installs the npm packages from the lock file) in a
# real browser: its screens, binders and print against quorva-replay's for the same keys.
bash scripts/web.sh --build
node tests/web/browser_test.js build-web/site build/quorva-replay

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUORVA_SANITIZE=ON -DQUORVA_WERROR=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure

# Every C++ file of the tree but the build folders, found without git so that a source tarball
# is checked the same.
sources=$(find . \( -path './build*' -o -path ./out -o -path ./.git \) -prune -o -type f \
  \( -name '*.cpp' -o -name '*.hpp' \) -print | sort)
[ -n "$sources" ] || { echo "clang-format: no source file found" >&2; exit 1; }
if ! format_report=$(xargs clang-format --dry-run -Werror <<<"$sources" 2>&1); then
  places=$(grep -c 'error:' <<<"$format_report" || true)
  echo "clang-format: $places places are not formatted (run clang-format -i)" >&2
  [ "$places" != 0 ] || echo "$format_report" >&2
  exit 1
fi
echo "clang-format: $(wc -l <<<"$sources") files formatted"

# Bounded fuzzing of the number reader and the line editor (clang, ASan + UBSan).
if command -v clang++ >/dev/null 2>&1; then
  bash scripts/fuzz.sh 20
else
  echo "fuzz: SKIP, clang++ is not installed" >&2
fi

# The soak under valgrind: no memory error, no leak.
if command -v valgrind >/dev/null 2>&1; then
  valgrind -q --leak-check=full --errors-for-leak-kinds=definite,indirect --error-exitcode=1 \
    build/tests/quorva-soak --keys 20000 --seed 9 --watchdog 300 --quiet
else
  echo "valgrind: SKIP, valgrind is not installed" >&2
fi
