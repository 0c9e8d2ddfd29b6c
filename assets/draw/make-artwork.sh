#!/bin/sh
# Rebuilds every picture in assets/ (name.png and name@2x.png) and the
# desktop icons in assets/icons/ from draw_artwork.cpp. Needs qt6-svg-dev
# besides the packages of the main build.
# Usage: assets/draw/make-artwork.sh [output-folder]   (default: assets/)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$(dirname "$here")}
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null

# Offscreen platform: no display is needed, and no desktop font settings leak in.
QT_QPA_PLATFORM=offscreen "$build/draw_artwork" "$out"
