#!/usr/bin/env bash
# Set-up, build and the whole test suite, then the same suite under address+undefined sanitizers, then a
# short fuzzing pass over every loader of outside input, then every committed solution replayed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
for preset in release asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
scripts/sdk-package.sh build/release
scripts/fuzz.sh 10
# The committed solutions replayed to a win; reported only until they are made again on the current game.
scripts/replay-solutions.sh --report-only --jobs "$jobs"
