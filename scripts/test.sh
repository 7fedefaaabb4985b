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
ZORBEL_WEB_JOBS=$jobs scripts/web-test.sh
