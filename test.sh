#!/usr/bin/env bash
# ./test.sh: installs what is missing, builds, runs every test, then builds again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test once more.
set -uo pipefail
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

if [ $status -ne 0 ]; then
    echo "FAILED" >&2
else
    echo "All tests passed in both builds."
fi
exit $status
