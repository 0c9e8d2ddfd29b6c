#!/bin/sh
# Renders each panel of the main window, the About window and the version
# check with the sample question bank (offscreen, no display needed):
#   docs/screenshots/*.png       at 100 %
#   docs/screenshots/2x/*.png    at 200 %, as on a screen of twice the density
#   docs/screenshots/1.5x/*.png  at 150 %
#   docs/screenshots/de/*.png, docs/screenshots/ru/*.png  in German and Russian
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
QT_QPA_PLATFORM=offscreen "$build/tests/ui_main/vantor_screenshots" "$here" "$shots"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$build/tests/ui_main/vantor_screenshots" "$here" "$shots/2x"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5 "$build/tests/ui_main/vantor_screenshots" "$here" "$shots/1.5x"
for language in de ru; do
    QT_QPA_PLATFORM=offscreen "$build/tests/ui_main/vantor_screenshots" "$here" "$shots/$language" 1 "$language"
done
