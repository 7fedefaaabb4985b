#!/usr/bin/env bash
# Builds the fuzz targets with the code under test instrumented (libFuzzer coverage, address and
# undefined-behaviour checks; cmake preset "fuzz", clang) and runs each for SECONDS, starting from its
# committed seeds in fuzz/corpus/<name>/. Fails on any crash, leak or timeout; the input that caused it is
# kept in build/fuzz/artifacts/ and the run's log in build/fuzz/logs/.
#
#   scripts/fuzz.sh SECONDS [TARGET...]     e.g. scripts/fuzz.sh 15, scripts/fuzz.sh 180 fuzz_settings
#
# Inputs found on the way are kept in build/fuzz/corpus/<name>/ and used by the next run. JOBS sets the
# build's parallelism (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-}
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh SECONDS [TARGET...]" >&2
  exit 2
fi
shift
scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
mkdir -p build/fuzz/artifacts build/fuzz/logs
# The harnesses' scratch files go to memory where there is some: flushes to a disk would set the pace.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

failed=()
summary=()
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  binary=build/fuzz/fuzz/fuzz_$name
  seeds=fuzz/corpus/$name
  found=build/fuzz/corpus/$name
  log=build/fuzz/logs/$name.log
  if [ ! -x "$binary" ] || [ ! -d "$seeds" ]; then
    echo "fuzz: no target fuzz_$name with seeds in $seeds" >&2
    failed+=("$name")
    continue
  fi
  mkdir -p "$found"
  echo "== fuzz_$name ($seconds s)"
  # A single input running past 10 s is a hang; libFuzzer counts a leak, a crash, an undefined-behaviour
  # report and a timeout alike as failures.
  if "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="build/fuzz/artifacts/$name-" "$found" "$seeds" >"$log" 2>&1; then
    # libFuzzer's closing lines: the last status line and the run count.
    grep -E '^#[0-9]+[[:space:]]+DONE|^Done [0-9]+ runs' "$log" || true
    runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -n 1)
    cov=$(sed -n 's/^#[0-9]*[[:space:]]*DONE[[:space:]]*cov: \([0-9]*\).*/\1/p' "$log" | tail -n 1)
    summary+=("$(printf '%-24s %12s runs  cov %s' "fuzz_$name" "${runs:-?}" "${cov:-?}")")
  else
    tail -n 60 "$log"
    echo "fuzz_$name FAILED (log: $log; input: build/fuzz/artifacts/$name-*)"
    failed+=("$name")
  fi
done

echo "== fuzzing: ${#targets[@]} targets, $seconds s each"
for line in "${summary[@]}"; do echo "$line"; done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
