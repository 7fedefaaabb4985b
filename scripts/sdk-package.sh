#!/usr/bin/env bash
# The publisher SDK as another game gets it: the package installed on a clean prefix, examples/sdk-minimal
# built against it with its link line checked (no Box2D, no game or engine library), then run against the
# dev server. Usage: scripts/sdk-package.sh [BUILD_DIR] (default build/release, already built).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
work=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then kill -TERM "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

echo "== SDK package"
cmake --install "$build" --component VantorSdk --prefix "$work/prefix" >/dev/null
if find "$work/prefix" -name '*.cpp' | grep -q .; then echo "sdk-package: sources installed" >&2; exit 1; fi
if [ -n "$(ls "$work/prefix/include/vantor" | grep -vx -e sdk -e platform)" ]; then
  echo "sdk-package: headers other than the SDK's installed: $(ls "$work/prefix/include/vantor")" >&2; exit 1
fi

cmake -S examples/sdk-minimal -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/build" >/dev/null
link=$(ninja -C "$work/build" -t commands sdk-minimal | tail -n 1)
if echo "$link" | grep -Eiq 'box2d|zorbel|sdl'; then
  echo "sdk-package: the example links more than the SDK:" >&2; echo "$link" >&2; exit 1
fi
echo "link line: $(echo "$link" | grep -Eo '[^ ]*\.(a|so)' | xargs -n1 basename | tr '\n' ' ')"

port=$((20000 + RANDOM % 20000))
"$build/tools/devserver/devserver" --port "$port" --records "$work/records.jsonl" >"$work/devserver.log" 2>&1 &
server=$!
printf '{"gatewayHost":"http://127.0.0.1:%s","warehouseHost":"http://127.0.0.1:%s"}\n' "$port" "$port" >"$work/sdk.json"
sleep 0.5
"$work/build/sdk-minimal" "$work/data" "$work/sdk.json"
test -s "$work/data/data/Sdk/Data.txt"
echo "records at the warehouse: $(wc -l <"$work/records.jsonl")"
