#!/usr/bin/env bash
# benchmarks/startup.sh [BUILD_DIR]: start-up time and peak memory of each program's real
# start-up against an empty Qt Widgets window, each up to its first paint. The probes take
# turns run by run (bare, flexmux, sdhlab, bare, flexmux, ...), and each ratio is the median
# of the ratios of one round, so a drift of the machine's speed during the measurement
# moves both sides of a ratio alike. Runs under a virtual X display (Xvfb) when there is no
# display, so the real window system path is measured. Needs bash 5, GNU time and xvfb
# (Debian packages bash, time, xvfb). RUNS=30 rounds by default, after 3 unmeasured ones.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${RUNS:-30}
warmup=3

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

probes=("$build/flexmux_lab/startup_bare" "$build/flexmux_lab/startup_flexmux")
[ -x "$build/sdhlab/startup_sdhlab" ] && probes+=("$build/sdhlab/startup_sdhlab")
for p in "${probes[@]}"; do
    [ -x "$p" ] || { echo "startup.sh: $p is not built" >&2; exit 1; }
done

peak=$(mktemp)
samples=$(mktemp)
trap 'rm -f "$peak" "$samples"' EXIT

# One run of a probe from its own folder, as run.sh starts the programs: prints the
# wall time in microseconds and the peak resident set in kB.
run_once() {
    local probe=$1 start end
    start=$EPOCHREALTIME
    (cd "$(dirname "$probe")" && /usr/bin/time -f %M -o "$peak" "$probe" >/dev/null 2>&1)
    end=$EPOCHREALTIME
    echo "$((${end//[.,]/} - ${start//[.,]/})) $(tail -n 1 "$peak")"
}

for ((round = -warmup; round < runs; round++)); do
    for i in "${!probes[@]}"; do
        sample=$(run_once "${probes[$i]}")
        ((round >= 0)) && echo "$round $i $sample" >>"$samples"
    done
done

# samples: round, probe index, microseconds, kB. Each ratio is taken within its round.
names=$(for p in "${probes[@]}"; do basename "$p"; done | paste -sd ' ')
awk -v names="$names" '
    function median(values, count,   sorted, n, i, j, t) {
        n = 0
        for (i = 1; i <= count; i++) sorted[++n] = values[i]
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
                t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
            }
        return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }
    { ms[$1, $2] = $3 / 1000; kb[$1, $2] = $4; if ($1 + 1 > rounds) rounds = $1 + 1
      if ($2 + 1 > probes) probes = $2 + 1 }
    END {
        split(names, name, " ")
        printf "%-16s %12s %10s %14s %10s\n", "probe", "median time", "ratio", "median peak", "ratio"
        for (p = 0; p < probes; p++) {
            for (r = 0; r < rounds; r++) {
                t[r + 1] = ms[r, p]; m[r + 1] = kb[r, p]
                tr[r + 1] = ms[r, p] / ms[r, 0]; mr[r + 1] = kb[r, p] / kb[r, 0]
            }
            printf "%-16s %9.1f ms %10.2f %11.1f MB %10.2f\n", name[p + 1], median(t, rounds),
                   median(tr, rounds), median(m, rounds) / 1024, median(mr, rounds)
        }
        printf "(%d rounds; ratios against %s, taken round by round)\n", rounds, name[1]
    }' "$samples"
