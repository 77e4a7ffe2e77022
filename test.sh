#!/usr/bin/env bash
# ./test.sh [--no-windows]: installs what is missing, builds, runs every test, then builds
# again with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test once more,
# then cross-builds for Windows and runs every test under Wine (tools/windows/build.sh).
# --no-windows or LAB_SKIP_WINDOWS=1 leaves the Windows pass out of a quick local run; CI
# (CI=true) always runs it.
set -uo pipefail
windows=1
for arg in "$@"; do
    case $arg in
    --no-windows) windows=0 ;;
    *) echo "usage: ./test.sh [--no-windows]" >&2; exit 2 ;;
    esac
done
[ "${LAB_SKIP_WINDOWS:-0}" = 1 ] && windows=0
if [ "${CI:-}" = true ] && [ $windows -eq 0 ]; then
    echo "CI runs the Windows pass too: --no-windows and LAB_SKIP_WINDOWS are ignored"
    windows=1
fi
LAB_ROOT=$(cd "$(dirname "$0")" && pwd)
. "$LAB_ROOT/tools/setup.sh"
export QT_QPA_PLATFORM=offscreen

lab_install_packages || exit 1

status=0
run_suite() {
    local dir=$1
    shift
    echo "== $(basename "$dir"): configure and build"
    lab_configure "$dir" "$@" || return 1
    cmake --build "$dir" -j "$(lab_jobs)" || return 1
    echo "== $(basename "$dir"): tests"
    ctest --test-dir "$dir" --output-on-failure -j "$(lab_jobs)"
}

run_suite "$LAB_ROOT/build" || status=1
run_suite "$LAB_ROOT/build-sanitize" -DLAB_SANITIZE=ON || status=1
if [ $windows -eq 1 ]; then
    echo "== build-windows: cross build, packages and tests under Wine"
    "$LAB_ROOT/tools/windows/build.sh" --test || status=1
else
    echo "== build-windows: left out (--no-windows)"
fi

if [ $status -ne 0 ]; then
    echo "FAILED" >&2
else
    if [ $windows -eq 1 ]; then
        echo "All tests passed in the Linux builds and under Wine."
    else
        echo "All tests passed in both Linux builds (the Windows pass was left out)."
    fi
fi
exit $status
