#!/usr/bin/env bash
# Every committed solution still wins: the input scripts (levels/solutions) and the shot lists the game's
# demonstration plays (assets/Resources/Solutions), each replayed through the release build's solver.
# Prints every lost map-mode with what it left, then a summary per folder; exit 1 when any is lost.
#   scripts/replay-solutions.sh [--report-only] [--jobs N]
# --report-only prints the same report and exits 0 whatever was lost (for solutions not yet made again on
# a changed game); --jobs defaults to the number of processors.
set -uo pipefail
cd "$(dirname "$0")/.."
enforce=1
jobs=$(nproc)
while (($#)); do
  case $1 in
    --report-only) enforce=0 ;;
    --jobs) jobs=${2:?--jobs needs a number}; shift ;;
    *) echo "usage: $0 [--report-only] [--jobs N]" >&2; exit 2 ;;
  esac
  shift
done
solve=build/release/tools/solve/solve
if [[ ! -x $solve ]]; then
  echo "replay-solutions: $solve is missing (cmake --build --preset release)" >&2
  exit 2
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
lost=0
for dir in levels/solutions assets/Resources/Solutions; do
  echo "== replay $dir"
  ZORBEL_ASSETS="$PWD/assets" "$solve" --jobs "$jobs" --replay "$dir" >"$out" 2>&1
  status=$?
  grep -E "LOST|^lost|^solve:" "$out"
  case $status in
    0) ;;
    1) lost=1 ;;
    *) echo "replay-solutions: solve stopped with status $status on $dir" >&2; tail -n 20 "$out" >&2; exit 2 ;;
  esac
done
if ((lost)); then
  if ((enforce)); then
    echo "replay-solutions: FAILED, a committed solution no longer wins (listed above)"
    exit 1
  fi
  echo "replay-solutions: lost solutions listed above, reported only (--report-only)"
else
  echo "replay-solutions: every committed solution wins"
fi
