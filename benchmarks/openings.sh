#!/usr/bin/env bash
# benchmarks/openings.sh [BUILD_DIR]: every window's opening, from the click to the window
# exposed, painted and on the X server, in both programs. First openings each in a fresh
# process (FIRST=5 processes a window, the median and the worst shown); later openings in one
# process, beside an empty window's. Then the memory after opening every window once and
# after 200 more openings of each. On a display of its own with a window manager
# (tools/wmrun.sh) when there is none. Needs xvfb and openbox.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
first=${FIRST:-5}
if [ -z "${DISPLAY:-}" ]; then
    exec "$root/tools/wmrun.sh" "$0" "$build"
fi

for program in flexmux_lab/openings_flexmux sdhlab/openings_sdhlab; do
    dir=$build/$(dirname "$program")
    probe=./$(basename "$program")
    echo "== $(basename "$program"): first openings, each in a fresh process"
    (cd "$dir" && "$probe" --list) | while read -r window; do
        for ((i = 0; i < first; i++)); do
            (cd "$dir" && "$probe" --first "$window" 2>/dev/null) || true
        done | awk -v name="first opening: $window" '
            { for (i = 1; i <= NF; i++) if ($i == "median") ms[++n] = $(i + 1)
              for (i = 1; i <= NF; i++) if ($i == "took") took += $(i - 1) }
            END {
                for (i = 2; i <= n; i++)
                    for (j = i; j > 1 && ms[j - 1] > ms[j]; j--) { t = ms[j]; ms[j] = ms[j - 1]; ms[j - 1] = t }
                printf "%-50s median %7.2f ms  worst %7.2f ms  %3d runs, %3d took effect\n",
                       name, ms[int((n + 1) / 2)], ms[n], n, took
            }'
    done
    echo "== $(basename "$program"): later openings, in one process"
    (cd "$dir" && "$probe" 2>/dev/null) || true
    echo "== $(basename "$program"): memory"
    (cd "$dir" && "$probe" --memory 2>/dev/null) || true
done
