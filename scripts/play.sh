#!/usr/bin/env bash
# Set-up, build and start the game in a window. Extra arguments go to the game (for example --map 3).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target zorbel
exec build/release/src/app/zorbel "$@"
