#!/usr/bin/env bash
# Builds the libraries of the browser build for wasm from Debian's own source packages into one
# sysroot: SDL2, SDL2_image, SDL2_ttf with freetype, SDL2_mixer, SQLite and fmt, plus the
# header-only nlohmann-json and CLI11. Each library leaves a stamp naming its source and compiler
# version and is skipped while that stamp holds, so running it again costs seconds.
#
# DRALEN_WEB_DEPS: where sources, build trees, stamps and the sysroot go (default build/web-deps).
# DRALEN_WEB_JOBS: parallel compile jobs (default 8).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deps="${DRALEN_WEB_DEPS:-$root/build/web-deps}"
jobs="${DRALEN_WEB_JOBS:-8}"
sysroot="$deps/sysroot"
toolchain="$root/cmake/web-toolchain.cmake"
mkdir -p "$deps/src" "$deps/build" "$deps/stamps" "$sysroot/lib/pkgconfig" "$sysroot/include"
export DRALEN_WEB_DEPS="$deps"
# emcc's JavaScript optimiser needs Debian's acorn module, which a node from elsewhere does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
compiler="$(emcc --version | head -n 1)"

log() { printf 'web-deps: %s\n' "$*" >&2; }

# The unpacked tree of Debian source package $1, fetched with apt-get source on first use.
source_tree() {
  local package="$1" dir
  dir="$(find "$deps/src" -maxdepth 1 -type d -name "$package-[0-9]*" | head -n 1)"
  if [ -z "$dir" ]; then
    log "fetching the source of $package"
    (cd "$deps/src" && apt-get source -q "$package" >/dev/null 2>"$deps/src/$package.log") || {
      log "apt-get source $package failed (deb-src lines missing? run tools/setup.sh web):"
      cat "$deps/src/$package.log" >&2
      exit 1
    }
    dir="$(find "$deps/src" -maxdepth 1 -type d -name "$package-[0-9]*" | head -n 1)"
  fi
  printf '%s\n' "$dir"
}

# Runs `build_$1` unless the stamp of library $1 already records this source and compiler.
library() {
  local name="$1" package="$2" tree stamp want
  tree="$(source_tree "$package")"
  stamp="$deps/stamps/$name"
  want="$(basename "$tree") $compiler"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
    log "$name is built"
    return
  fi
  log "building $name from $(basename "$tree")"
  local started=$SECONDS
  rm -rf "$deps/build/$name"
  "build_$name" "$tree" "$deps/build/$name" >"$deps/build/$name.log" 2>&1 || {
    log "$name failed; the last lines of $deps/build/$name.log:"
    tail -n 40 "$deps/build/$name.log" >&2
    exit 1
  }
  printf '%s\n' "$want" >"$stamp"
  log "$name built in $((SECONDS - started)) s"
}

cmake_build() {
  local tree="$1" build="$2"
  shift 2
  nice cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$sysroot" -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF "$@"
  nice cmake --build "$build" -j "$jobs"
  cmake --install "$build"
}

# A pkg-config file for a static satellite library, which its own build writes only when shared.
write_pc() {
  local name="$1" version="$2" requires="$3" libs="$4"
  cat >"$sysroot/lib/pkgconfig/$name.pc" <<EOF
prefix=$sysroot
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name for wasm
Version: $version
Requires: $requires
Libs: -L\${libdir} $libs
Cflags: -I\${includedir}/SDL2
EOF
}

# The version in a CMake project's own version macros, e.g. SDL_IMAGE_MAJOR_VERSION in SDL_image.h.
header_version() {
  local header="$1" prefix="$2"
  local major minor patch
  major="$(sed -n "s/^#define ${prefix}_MAJOR_VERSION *\([0-9]*\).*/\1/p" "$header")"
  minor="$(sed -n "s/^#define ${prefix}_MINOR_VERSION *\([0-9]*\).*/\1/p" "$header")"
  patch="$(sed -n "s/^#define ${prefix}_PATCHLEVEL *\([0-9]*\).*/\1/p" "$header")"
  printf '%s.%s.%s\n' "$major" "$minor" "$patch"
}

build_sdl2() {
  # Threads would need cross-origin isolation headers on every host that serves the page.
  # The check results skip ~300 configure checks, each an emcc run.
  cmake_build "$1" "$2" -C "$root/cmake/sdl2-wasm-checks.cmake" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}

build_sdl2_image() {
  # stb_image, nanosvg and miniz come with the source: PNG in and out and SVG, nothing else.
  local off=()
  for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do off+=("-DSDL2IMAGE_$f=OFF"); done
  cmake_build "$1" "$2" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_SVG=ON "${off[@]}"
  write_pc SDL2_image "$(header_version "$1/SDL_image.h" SDL_IMAGE)" sdl2 -lSDL2_image
}

build_freetype() {
  cmake_build "$1" "$2" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2_ttf() {
  cmake_build "$1" "$2" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  write_pc SDL2_ttf "$(header_version "$1/SDL_ttf.h" SDL_TTF)" "sdl2 freetype2" -lSDL2_ttf
}

build_sdl2_mixer() {
  # OGG through the stb_vorbis in the source, and WAVE; no outside codec libraries.
  local off=()
  for f in CMD FLAC MOD MP3 MIDI OPUS; do off+=("-DSDL2MIXER_$f=OFF"); done
  cmake_build "$1" "$2" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON "${off[@]}"
  write_pc SDL2_mixer "$(header_version "$1/include/SDL_mixer.h" SDL_MIXER)" sdl2 -lSDL2_mixer
}

build_sqlite() {
  # Debian ships SQLite's tree, not the one-file amalgamation: make that natively, then compile it.
  local tree="$1" build="$2" version
  mkdir -p "$build"
  (cd "$build" && "$tree/configure" --disable-tcl && nice make -j "$jobs" sqlite3.c)
  nice emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$build/sqlite3.c" -o "$build/sqlite3.o"
  rm -f "$sysroot/lib/libsqlite3.a"
  emar rcs "$sysroot/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$sysroot/include/"
  version="$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$build/sqlite3.h")"
  cat >"$sysroot/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$sysroot
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine for wasm
Version: $version
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF
}

build_fmt() {
  cmake_build "$1" "$2" -DFMT_TEST=OFF -DFMT_DOC=OFF
}

# Header-only libraries: the Debian -dev packages' headers and CMake files, copied as they lie.
copy_headers() {
  local name="$1" headers="$2" config="$3" stamp="$deps/stamps/$1" want
  want="$(dpkg-query -W -f='${Version}' "$4")"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
    log "$name is copied"
    return
  fi
  rm -rf "$sysroot/include/$headers" "$sysroot/share/cmake/$config"
  mkdir -p "$sysroot/share/cmake"
  cp -r "/usr/include/$headers" "$sysroot/include/"
  cp -r "/usr/share/cmake/$config" "$sysroot/share/cmake/"
  printf '%s\n' "$want" >"$stamp"
  log "$name copied"
}

started=$SECONDS
library sdl2 libsdl2
library sdl2_image libsdl2-image
library freetype freetype
library sdl2_ttf libsdl2-ttf
library sdl2_mixer libsdl2-mixer
library sqlite sqlite3
library fmt fmtlib
copy_headers nlohmann-json nlohmann nlohmann_json nlohmann-json3-dev
copy_headers cli11 CLI CLI11 libcli11-dev
log "sysroot ready in $sysroot ($((SECONDS - started)) s)"
