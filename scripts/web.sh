#!/usr/bin/env bash
# Builds Quorva as a web page into build-web/site/ (WebAssembly from the same CMake tree with
# Debian's emscripten, the terminal component from npm as pinned by web/package-lock.json, the
# DejaVu Sans Mono font from Debian) and serves that folder on http://127.0.0.1:8080/.
#   bash scripts/web.sh            build and serve (Ctrl-C stops the server)
#   bash scripts/web.sh --build    build only
#   bash scripts/web.sh --port N   serve on another port
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.bash
serve=yes
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build) serve=no ;;
    --port) port="$2"; shift ;;
    *) echo "usage: bash scripts/web.sh [--build] [--port N]" >&2; exit 1 ;;
  esac
  shift
done
require_packages run web
# npm comes with Debian's nodejs from the package npm; some nodejs builds carry it themselves.
command -v npm >/dev/null 2>&1 || require_packages web-npm

build=build-web
# The terminal component (and the browser tests' driver) exactly as the lock file pins them,
# installed again only when the lock file changed.
npm_dir="$build/npm"
mkdir -p "$npm_dir"
if ! cmp -s web/package-lock.json "$npm_dir/package-lock.json" || [ ! -d "$npm_dir/node_modules" ]; then
  cp web/package.json web/package-lock.json "$npm_dir/"
  (cd "$npm_dir" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
fi

# Debian's emscripten runs its optimiser with Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "Configuring the web build in $build/ (once)"
  emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVA_WERROR=ON >/dev/null
fi
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
cmake --build "$build" -j "$jobs" |
  { grep -vE '^\[ *[0-9]+%\] Built target |^Consolidate compiler generated dependencies' || true; }

# The page: its own files, the program, the terminal component and the font, all in one folder.
site="$build/site"
cp web/site/index.html web/site/quorva.css web/site/quorva_page.js web/site/sw.js "$site/"
mkdir -p "$site/xterm" "$site/fonts"
cp "$npm_dir/node_modules/@xterm/xterm/lib/xterm.js" "$npm_dir/node_modules/@xterm/xterm/css/xterm.css" \
  "$npm_dir/node_modules/@xterm/xterm/LICENSE" "$site/xterm/"
cp /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf "$site/fonts/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$site/fonts/DejaVuSansMono-LICENSE.txt"
echo "The page is in $site/ ($(du -sk "$site" | cut -f1) kB)"

[ "$serve" = yes ] || exit 0
echo "Serving $site/ on http://127.0.0.1:$port/ (Ctrl-C stops the server)"
exec node web/serve.js "$site" "$port"
