#!/bin/sh
# Renders each panel of the main window, the About window and the version
# check with the sample question bank, in every language the windows speak
# (offscreen, no display needed):
#   docs/screenshots/LANGUAGE/*.png       at 100 % ("en", "de", ... "ar")
#   docs/screenshots/LANGUAGE/2x/*.png    at 200 %, as on a screen of twice the density
#   docs/screenshots/en/1.5x/*.png        in English at 150 %
#   tools/screenshots.sh [build folder]     default: build
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$here/$build ;; esac

# The renderer is a window test's program, built with the tests.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" --target vantor_screenshots -j "$(nproc)"
# The sample bank from the source tree: the one beside build/vantor may be
# the user's own.
shots=$here/docs/screenshots
render() { # output folder, language, scale factor
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$3 "$build/tests/ui_main/vantor_screenshots" "$here" "$1" 1 "$2"
}
languages="en $(sed -n 's/^set(VANTOR_LANGUAGES \(.*\))$/\1/p' "$here/CMakeLists.txt")"
for language in $languages; do
    render "$shots/$language" "$language" 1
    render "$shots/$language/2x" "$language" 2
done
render "$shots/en/1.5x" en 1.5
