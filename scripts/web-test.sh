#!/usr/bin/env bash
# The browser build and its tests: builds the page (scripts/web.sh --build; the libraries come from the
# cache after the first run), installs Debian's Chromium and playwright-core if missing, and runs
# tests/web in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh --build
if ! command -v chromium >/dev/null; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends chromium
fi
(cd tests/web && npm ci --no-audit --no-fund --silent)
echo "== browser"
node --test tests/web/web.test.mjs
