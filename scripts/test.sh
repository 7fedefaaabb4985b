#!/usr/bin/env bash
# Set-up, the layer check, build and the whole test suite, then the same suite under address+undefined
# sanitizers, then a short fuzzing pass over every loader of outside input, every committed solution replayed,
# everything built with clang as well, and the browser build with its tests in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Every include points down the layers first: a quick check that names the offending line.
scripts/check-layers.sh
jobs=$(nproc)
# The browser build's libraries (cached outside the checkout after the first run) build in the background:
# most of their time goes to configure checks on one core, which the native builds and the fuzzing leave idle.
web_log=$(mktemp)
trap 'rm -f "$web_log"' EXIT
ZORBEL_WEB_JOBS=$jobs scripts/web.sh --libraries >"$web_log" 2>&1 &
web_libraries=$!
for preset in release asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
scripts/sdk-package.sh build/release
JOBS=$jobs scripts/fuzz.sh 10
# Every committed solution (input scripts and the shipped shot lists) still replays to a win.
scripts/replay-solutions.sh --jobs "$jobs"
# The fuzz build is clang's already: building the rest of it there (game, tools, tests) proves clang takes
# every source, without a third build of the libraries.
echo "== clang"
cmake --build --preset clang -j "$jobs"
if ! wait "$web_libraries"; then
  cat "$web_log"
  echo "test: the browser build's libraries failed to build" >&2
  exit 1
fi
ZORBEL_WEB_JOBS=$jobs scripts/web-test.sh
