#!/usr/bin/env bash
# benchmarks/all.sh [BUILD_DIR]: every benchmark, one after the other on one display of its
# own with a window manager: start-up to first pixels against the floor (startup.sh), the
# openings and the memory after the whole road (openings.sh), every student action
# (actions.sh); with CALLGRIND=1 also the instructions to first pixels (instructions.sh, a
# minute or two under valgrind). Prints the tables the README's start-up section shows.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    exec "$root/tools/wmrun.sh" "$0" "$build"
fi
status=0
echo "## Start-up, to first pixels"
echo
"$root/benchmarks/startup.sh" "$build" || status=1
echo
if [ "${CALLGRIND:-0}" = 1 ]; then
    echo "## Instructions to first pixels (callgrind)"
    echo
    "$root/benchmarks/instructions.sh" "$build" | sed 's/^/    /' || status=1
    echo
fi
echo "## Openings and memory"
echo
"$root/benchmarks/openings.sh" "$build" || status=1
echo "## Actions"
echo
"$root/benchmarks/actions.sh" "$build" | sed 's/^/    /' || status=1
exit $status
