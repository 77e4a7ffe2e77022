#!/usr/bin/env bash
# benchmarks/startup.sh [BUILD_DIR]: each program's start-up, from the moment it is started
# to the first pixels of its main window on the X server, and its peak memory by then, against
# the floor: a window of the same size that shows one line of text in the default font
# (startup_bare). The course's menu is maximised, the lab's menu has a fixed size; each has a
# floor of its own. The four probes take turns run by run, and each ratio is the median of
# the per-round ratios, so a drift of the machine's speed moves both sides of a ratio alike.
# Runs on a display of its own with a window manager (tools/wmrun.sh) when there is none.
# RUNS=20 rounds by default, after 3 unmeasured ones. Needs bash 5, xvfb and openbox.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${RUNS:-20}
warmup=3

if [ -z "${DISPLAY:-}" ]; then
    exec "$root/tools/wmrun.sh" "$0" "$build"
fi

flex=$build/flexmux_lab
lab=$build/sdhlab
names=("bare, maximised" "flexmux_lab" "bare, 863x697" "sdhlab")
dirs=("$flex" "$flex" "$flex" "$lab")
commands=("./startup_bare" "./startup_flexmux" "./startup_bare 863 697" "./startup_sdhlab")
floor=(0 0 2 2) # the probe each one is measured against
for i in "${!dirs[@]}"; do
    probe=${dirs[$i]}/${commands[$i]%% *}
    [ -x "$probe" ] || { echo "startup.sh: $probe is not built" >&2; exit 1; }
done

samples=$(mktemp)
trap 'rm -f "$samples"' EXIT

# One run from the probe's own folder, as run.sh starts the programs: the probe prints the
# microseconds to its first pixels and its peak resident set in kB.
run_once() {
    (cd "${dirs[$1]}" && LAB_PROBE_T0=$EPOCHREALTIME exec ${commands[$1]} 2>/dev/null)
}

for ((round = -warmup; round < runs; round++)); do
    for i in "${!dirs[@]}"; do
        sample=$(run_once "$i")
        ((round >= 0)) && echo "$round $i $sample" >>"$samples"
    done
done

# samples: round, probe, microseconds, kB. Each ratio is taken within its round.
awk -v names="$(IFS=';'; echo "${names[*]}")" -v floors="${floor[*]}" '
    function median(values, count,   sorted, n, i, j, t) {
        n = 0
        for (i = 1; i <= count; i++) sorted[++n] = values[i]
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
                t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
            }
        return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }
    { us[$1, $2] = $3; kb[$1, $2] = $4; if ($1 + 1 > rounds) rounds = $1 + 1
      if ($2 + 1 > probes) probes = $2 + 1 }
    END {
        split(names, name, ";"); split(floors, against, " ")
        printf "| %-16s | %-19s | %-5s | %-14s | %-5s |\n", "Probe", "To first pixels", "Ratio",
               "Peak memory", "Ratio"
        printf "|---|---|---|---|---|\n"
        for (p = 0; p < probes; p++) {
            f = against[p + 1]
            for (r = 0; r < rounds; r++) {
                t[r + 1] = us[r, p] / 1000; m[r + 1] = kb[r, p]
                tr[r + 1] = us[r, p] / us[r, f]; mr[r + 1] = kb[r, p] / kb[r, f]
            }
            printf "| %-16s | %14.1f ms | %5.2f | %11.1f MB | %5.2f |\n", name[p + 1],
                   median(t, rounds), median(tr, rounds), median(m, rounds) / 1024,
                   median(mr, rounds)
        }
        printf "(%d rounds taking turns; medians, each ratio against the bare window of the\n", rounds
        printf "same size, taken round by round)\n"
    }' "$samples"
