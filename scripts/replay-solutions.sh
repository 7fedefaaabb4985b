#!/usr/bin/env bash
# Every committed solution still wins: the input scripts (levels/solutions) and the shot lists the game's
# demonstration plays (assets/Resources/Solutions), each through the release build's solver.
set -euo pipefail
cd "$(dirname "$0")/.."
solve=build/release/tools/solve/solve
jobs=$(nproc)
for dir in levels/solutions assets/Resources/Solutions; do
  echo "== replay $dir"
  ZORBEL_ASSETS="$PWD/assets" "$solve" --jobs "$jobs" --replay "$dir" | grep -E "LOST|^solve:"
done
