#!/usr/bin/env bash
# Installs the Debian 12 packages Dralen needs to build, test and play. Safe to run again.
# Usage: tools/setup.sh [web] [bench]   (web: also the browser build's toolchain, library sources and
# browser; bench: also the engines bench/peers/ compares ours with)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libsqlite3-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libboost-dev libtweeny-dev
  clang-14 libclang-rt-14-dev
  fonts-wqy-microhei fonts-comfortaa
  xvfb xauth xdotool imagemagick sox
  sqlite3 python3
)
web=0
bench=0
for option in "$@"; do
  case $option in
    web) web=1 ;;
    bench) bench=1 ;;
    *) echo "setup.sh: unknown option $option (web, bench)" >&2; exit 2 ;;
  esac
done
# Godot 3 for bench/peers/sequences.sh; never needed to build or test.
if [ $bench -eq 1 ]; then packages+=(godot3); fi
if [ $web -eq 1 ]; then
  # emscripten and its JavaScript parser; dpkg-dev unpacks the libraries' source packages and tcl
  # makes SQLite's one-file source; the font subsetter (pyftsubset); headless chromium for the
  # browser tests, which npm's playwright-core drives; rsvg-convert draws the app icons.
  packages+=(emscripten node-acorn dpkg-dev tcl fonttools chromium gzip librsvg2-bin)
  command -v npm >/dev/null || packages+=(npm)
fi

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# The web build compiles Debian's own library sources, which need deb-src twins of the deb lines.
source_list=/etc/apt/sources.list.d/dralen-deb-src.sources
update_needed=0
if [ $web -eq 1 ] && [ ! -f "$source_list" ] && [ ! -f "${source_list%.sources}.list" ]; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | "${sudo_cmd[@]}" tee "$source_list" >/dev/null
    update_needed=1
  elif [ -f /etc/apt/sources.list ]; then
    # The older one-line format: the same lines as deb-src, in a list of their own.
    grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' | "${sudo_cmd[@]}" tee "${source_list%.sources}.list" >/dev/null
    update_needed=1
  fi
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ $update_needed -eq 0 ] && exit 0

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
[ ${#missing[@]} -eq 0 ] || "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
