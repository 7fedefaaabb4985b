#!/usr/bin/env bash
# The game in a web browser: installs what is missing (emscripten and the Debian sources it builds the
# libraries from), builds the libraries once into a cache outside the checkout, builds the page into
# build/web/ and serves it on http://127.0.0.1:8080/ until killed.
#   scripts/web.sh [--build] [--port N]     --build: only build
#   scripts/web.sh --libraries              only install what is missing and build the libraries
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
libraries_only=0
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build_only=1 ;;
    --libraries) libraries_only=1 ;;
    --port)
      port=${2:?--port needs a number}
      shift
      ;;
    *)
      echo "usage: scripts/web.sh [--build | --libraries] [--port N]" >&2
      exit 2
      ;;
  esac
  shift
done
case "$port" in '' | *[!0-9]*)
  echo "scripts/web.sh: --port needs a number" >&2
  exit 2
  ;;
esac

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
# The libraries are built from Debian's source packages, so apt needs a deb-src entry for the archive.
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "Adding the Debian source archive to apt"
  "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/zorbel-web-src.sources >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  "${sudo_cmd[@]}" apt-get update -qq
fi
missing=()
for p in emscripten dpkg-dev cmake ninja-build python3 nlohmann-json3-dev fonts-dejavu-core; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# emscripten runs its JavaScript tools with the machine's node, which finds Debian's modules here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

prefix=$(scripts/web-deps.sh)
if [ "$libraries_only" -eq 1 ]; then exit 0; fi
jobs=${ZORBEL_WEB_JOBS:-$(nproc)}
emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_CXX_FLAGS="-pthread -fexceptions" -DZORBEL_WEB_OUT="$PWD/build/web" \
  -DZORBEL_TESTS=OFF -DZORBEL_BENCH=OFF >/dev/null
cmake --build build/web-build -j "$jobs"
echo "The page: build/web/ ($(du -sh build/web/zorbel.wasm build/web/zorbel.js build/web/zorbel.data | awk '{print $1}' | paste -sd+) for wasm+js+data)"
if [ "$build_only" -eq 1 ]; then exit 0; fi
exec python3 scripts/web-serve.py --port "$port"
