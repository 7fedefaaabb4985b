#!/usr/bin/env bash
# The browser build and its tests: builds the page (scripts/web.sh --build; the libraries come from the
# cache after the first run), installs Debian's Chromium and npm if missing, playwright-core from npm (no
# browser of its own), and runs tests/web in headless Chromium.
#   scripts/web-test.sh                      the browser tests (a sample of the committed solutions)
#   scripts/web-test.sh --all-solutions [J]  replays every committed solution in the page, J at a time
#                                            (default 2), and reports how many win with the reported stars
set -euo pipefail
cd "$(dirname "$0")/.."
all=0
replay_jobs=2
case "${1:-}" in
  '') ;;
  --all-solutions)
    all=1
    replay_jobs=${2:-2}
    ;;
  *)
    echo "usage: scripts/web-test.sh [--all-solutions [JOBS]]" >&2
    exit 2
    ;;
esac
scripts/web.sh --build
missing=()
command -v chromium >/dev/null || missing+=(chromium)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
(cd tests/web && npm ci --no-audit --no-fund --silent)
if [ "$all" -eq 1 ]; then
  echo "== every committed solution in the page"
  exec node tests/web/replay.mjs --all --jobs "$replay_jobs"
fi
echo "== browser"
node --test tests/web/web.test.mjs
