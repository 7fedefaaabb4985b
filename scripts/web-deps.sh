#!/usr/bin/env bash
# Builds the browser build's libraries from Debian's source packages with emscripten into a cache outside
# the checkout ($ZORBEL_WEB_CACHE, default ~/.cache/zorbel-web), once: a later run finds each library's
# stamp and returns at once. Prints nothing but the install prefix on stdout (progress on stderr); the build log stays in the cache.
set -euo pipefail
compat=$(cd "$(dirname "$0")/../src/app/web/compat" && pwd)
cache=${ZORBEL_WEB_CACHE:-$HOME/.cache/zorbel-web}
jobs=${ZORBEL_WEB_JOBS:-$(nproc)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# Every library shares the game's flags: wasm objects with and without threads cannot be linked together.
flags="-O2 -pthread -fexceptions"
key=$(printf '%s\n' "$flags" "$(em++ --version | head -1)" "v1" | sha256sum | cut -c1-12)
prefix=$cache/$key/prefix
if [ -f "$prefix/.done" ] && [ -f "$prefix/.box2d-$(sha256sum <"$compat/b2_user_settings.h" | cut -c1-12)" ]; then
  echo "$prefix"
  exit 0
fi
src=$cache/src
work=$cache/$key/build
mkdir -p "$src" "$work" "$prefix"
log=$cache/$key/build.log
: >"$log"
# fd 3: the prefix for the caller; fd 4: progress for the person watching.
exec 3>&1 4>&2 1>>"$log" 2>&1

# One unpacked source tree per Debian source package (Debian's patches applied by dpkg-source).
unpack() {
  local package=$1
  local dir
  dir=$(find "$work" -maxdepth 1 -type d -name "$package-*" | head -1)
  if [ -z "$dir" ]; then
    (cd "$src" && ls "$package"_*.dsc >/dev/null 2>&1 || apt-get source -qq --download-only "$package")
    local dsc
    dsc=$(ls "$src/$package"_*.dsc | head -1)
    (cd "$work" && dpkg-source --no-check -x "$dsc" >/dev/null)
    dir=$(find "$work" -maxdepth 1 -type d -name "$package-*" | head -1)
  fi
  echo "$dir"
}

cmake_build() {
  local dir=$1
  shift
  emcmake cmake -S "$dir" -B "$dir/embuild" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$dir/embuild" -j "$jobs"
  cmake --install "$dir/embuild"
}

# Runs a library's build once: its stamp names the library and whatever else its build depends on.
built() { [ -f "$prefix/.$1" ]; }
stamp() { touch "$prefix/.$1"; }

if ! built sdl2; then
  echo "== SDL2" >&4
  cmake_build "$(unpack libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON -DSDL_THREADS=ON
  stamp sdl2
fi

# The game keeps 64-bit handles in Box2D's user data, so Box2D takes the game's settings header.
box2d=box2d-$(sha256sum <"$compat/b2_user_settings.h" | cut -c1-12)
if ! built "$box2d"; then
  echo "== Box2D" >&4
  dir=$(unpack box2d)
  rm -rf "$dir/embuild"
  flags="$flags -I$compat" cmake_build "$dir" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF -DBOX2D_USER_SETTINGS=ON
  stamp "$box2d"
fi

if built done; then
  echo "$prefix" >&3
  exit 0
fi
echo "== FreeType" >&4
cmake_build "$(unpack freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

echo "== SDL2_image" >&4
cmake_build "$(unpack libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF
# PNG comes from the built-in decoder, but the installed package file still asks for libpng.
sed -i 's/^if(SDL2IMAGE_PNG AND /if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND /' \
  "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"

echo "== SDL2_ttf" >&4
cmake_build "$(unpack libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_FREETYPE=ON

echo "== SDL2_mixer" >&4
cmake_build "$(unpack libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_CMD=OFF

# The JSON library is header-only: Debian's copy of the headers serves the browser build as well.
mkdir -p "$prefix/include"
cp -r /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/share/cmake"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
stamp done
echo "$prefix" >&3
