#!/usr/bin/env bash
# benchmarks/actions.sh [BUILD_DIR]: how long each student action of the course takes,
# handled and repainted, on a virtual X display (Xvfb) when there is no display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
cd "$build/flexmux_lab"
./actions_flexmux
