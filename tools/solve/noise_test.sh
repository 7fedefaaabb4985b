#!/usr/bin/env bash
# The noisy player's promises on one small map (both modes): exact aim wins every attempt the solver
# wins, the same seed gives the same report with one worker or two, and a wide aim error loses attempts
# that exact aim wins.
set -euo pipefail
solve=$1
map=${2:-1}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$solve" --noise --trials 3 --aim-sigma 0 --tap-sigma 0 --jobs 2 "$map" --report "$dir/exact.csv"
# Columns: map,mode,trials,wins,...,solver_won (11th).
awk -F, 'NR > 1 && $11 == 1 { won++; if ($4 != $3) { print "exact aim lost an attempt: " $0; bad = 1 } }
         END { if (!won) { print "the solver won no mode of the map"; bad = 1 } exit bad }' "$dir/exact.csv"

wide=(--noise --trials 4 --aim-sigma 8 --tap-sigma 0.3 --seed 7 "$map")
"$solve" "${wide[@]}" --jobs 1 --report "$dir/wide1.csv"
"$solve" "${wide[@]}" --jobs 2 --report "$dir/wide2.csv"
cmp "$dir/wide1.csv" "$dir/wide2.csv"
# Only the modes the solver won, where exact aim won every attempt above.
awk -F, 'NR > 1 && $11 == 1 { trials += $3; wins += $4 }
         END { if (!trials || wins >= trials) { print "an aim error of 8 degrees lost no attempt exact aim wins"; exit 1 } }' "$dir/wide1.csv"
