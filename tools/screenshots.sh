#!/bin/sh
# Renders each panel of the main window with the sample question bank into
# docs/screenshots/*.png (offscreen, no display needed).
#   tools/screenshots.sh [build folder]     default: build
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$here/$build ;; esac

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target vantor_screenshots stage_data -j "$(nproc)"
# The staged data folder beside build/vantor holds the sample bank.
QT_QPA_PLATFORM=offscreen "$build/tests/ui_main/vantor_screenshots" "$build" "$here/docs/screenshots"
