#!/usr/bin/env bash
# ./run.sh flexmux_lab | sdhlab: installs what is missing, builds, and starts the program
# in its own folder, where its pages and pictures lie.
set -euo pipefail
LAB_ROOT=$(cd "$(dirname "$0")" && pwd)
. "$LAB_ROOT/tools/setup.sh"

program=${1:-}
case "$program" in
flexmux_lab | sdhlab) ;;
*)
    echo "usage: ./run.sh flexmux_lab | sdhlab" >&2
    exit 2
    ;;
esac

lab_install_packages
lab_configure "$LAB_ROOT/build"
cmake --build "$LAB_ROOT/build" --target "$program" -j "$(lab_jobs)"

if [ ! -x "$LAB_ROOT/build/$program/$program" ]; then
    echo "$program is not built yet." >&2
    exit 1
fi
if [ "$(uname -s)" = Linux ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "$program: no display to show its windows on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    exit 1
fi
cd "$LAB_ROOT/build/$program"
exec "./$program"
