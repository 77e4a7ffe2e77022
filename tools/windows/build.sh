#!/usr/bin/env bash
# tools/windows/build.sh [--test] [--no-package]
# The Windows build, on a Debian machine: installs what it needs, cross-builds Qt for 64-bit
# Windows once into ${LAB_WINDOWS_CACHE:-~/.cache/lab-trainers-windows}, cross-builds both
# programs, the results reader and every test program into build-windows/, and lays out
# dist/ (a zip and an installer per program). --test also runs the whole suite under Wine.
set -uo pipefail
LAB_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
. "$LAB_ROOT/tools/setup.sh"
. "$LAB_ROOT/tools/windows/qt.sh"

run_tests=0 package=1
for arg in "$@"; do
    case $arg in
    --test) run_tests=1 ;;
    --no-package) package=0 ;;
    *) echo "usage: tools/windows/build.sh [--test] [--no-package]" >&2; exit 2 ;;
    esac
done

BUILD=${LAB_WINDOWS_BUILD:-$LAB_ROOT/build-windows}
started=$SECONDS
step() { echo "== windows: $* ($((SECONDS - started)) s)"; }

lab_install_packages || exit 1
lab_windows_install_packages || exit 1
lab_windows_build_qt || exit 1
QT=$(lab_windows_qt_prefix)

step "host tools"
cmake -S "$LAB_ROOT/tools/windows/hosttools" -B "$BUILD/host" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 1
cmake --build "$BUILD/host" -j "$(lab_jobs)" || exit 1

# The fonts of the offscreen platform: the host's metric look-alikes of the Windows fonts.
FONTS=$BUILD/fonts
mkdir -p "$FONTS"
# Only the look-alikes: a family the folder lacks (Arial) then falls back to one of them.
rm -f "$FONTS"/*
for f in /usr/share/fonts/truetype/liberation2/LiberationS*.ttf; do
    [ -f "$f" ] && ln -sf "$f" "$FONTS/"
done

WINEPREFIX_DIR=$BUILD/wine
EMULATOR="$LAB_ROOT/tools/windows/winerun.sh;--qt;$QT;--prefix;$WINEPREFIX_DIR;--fonts;$FONTS"

step "configure"
# A build made against another Qt (another cache or version) starts over.
if [ -f "$BUILD/CMakeCache.txt" ] &&
    ! grep -qxF "CMAKE_FIND_ROOT_PATH:UNINITIALIZED=$QT" "$BUILD/CMakeCache.txt"; then
    rm -rf "$BUILD/CMakeCache.txt" "$BUILD/CMakeFiles" "$BUILD/build.ninja"
fi
if [ ! -f "$BUILD/build.ninja" ]; then
    cmake -S "$LAB_ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$LAB_ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_FIND_ROOT_PATH="$QT" -DCMAKE_PREFIX_PATH="$QT" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DLAB_HOST_SVGRENDER="$BUILD/host/svgrender" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$EMULATOR" || exit 1
fi
step "build"
cmake --build "$BUILD" -j "$(lab_jobs)" || exit 1

. "$LAB_ROOT/tools/windows/wine.sh"
lab_wine_prefix "$WINEPREFIX_DIR" || exit 1

if [ $package -eq 1 ]; then
    step "packages"
    "$LAB_ROOT/tools/windows/package.sh" "$BUILD" "$QT" "$BUILD/packages" || exit 1
    mkdir -p "$LAB_ROOT/dist"
    cp "$BUILD"/packages/*-windows-x64.zip "$BUILD"/packages/*-windows-x64-setup.exe "$LAB_ROOT/dist/"
fi

status=0
if [ $run_tests -eq 1 ]; then
    step "tests under Wine"
    export WINEPREFIX=$WINEPREFIX_DIR
    # One Wine server for the whole run: starting it for each test costs seconds.
    /usr/lib/wine/wineserver -p60
    ctest --test-dir "$BUILD" --output-on-failure -j "$(lab_jobs)" || status=1
    /usr/lib/wine/wineserver -k 2>/dev/null
fi
step "done"
exit $status
