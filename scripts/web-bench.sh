#!/usr/bin/env bash
# The web page's benchmark: builds the page (scripts/web.sh --build) and measures it in headless
# chromium from 127.0.0.1: load to splash, gzipped sizes, key to paint (bench/web_bench.js).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.bash
require_packages run web test-web
bash scripts/web.sh --build >/dev/null
node bench/web_bench.js build-web/site
