#!/bin/sh
# Rewrites textroom/advances.cpp from the faces the windows draw with, after
# a change of faces, sizes or ranges (textroom/advances.h). Needs the build
# with its tests:   textroom/make-advances.sh [build folder]   (default: build)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$here/$build ;; esac
cmake --build "$build" --target vantor_make_advances
QT_QPA_PLATFORM=offscreen "$build/tests/textroom/vantor_make_advances" > "$here/textroom/advances.cpp.new"
mv "$here/textroom/advances.cpp.new" "$here/textroom/advances.cpp"
