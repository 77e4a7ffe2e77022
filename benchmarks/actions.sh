#!/usr/bin/env bash
# benchmarks/actions.sh [BUILD_DIR]: every action benchmark of both programs, each action
# timed from its event to its pixels on the X server and checked for its effect, in one
# report format. On a display of its own with a window manager (tools/wmrun.sh) when there is
# none. A benchmark whose actions did not all take effect is named at the end, and the
# script fails.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    exec "$root/tools/wmrun.sh" "$0" "$build"
fi
failed=()
for benchmark in flexmux_lab/actions_flexmux flexmux_lab/bench_actions \
    flexmux_lab/finaltest_actions flexmux_lab/task_actions sdhlab/admission_actions \
    sdhlab/emulator_actions sdhlab/emulator_tables; do
    echo "== $(basename "$benchmark")"
    (cd "$build/$(dirname "$benchmark")" && "./$(basename "$benchmark")" 2>/dev/null) ||
        failed+=("$(basename "$benchmark")")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "actions.sh: not every action took effect in: ${failed[*]}" >&2
    exit 1
fi
