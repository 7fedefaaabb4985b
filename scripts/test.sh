#!/usr/bin/env bash
# Set-up, build and the whole test suite, then the same suite under address+undefined sanitizers, then a
# short fuzzing pass over every loader of outside input.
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
