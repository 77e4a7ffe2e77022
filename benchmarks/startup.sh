#!/usr/bin/env bash
# benchmarks/startup.sh [BUILD_DIR]: start-up time and peak memory of each program's real
# start-up against an empty Qt Widgets window, each up to its first paint. Runs under a
# virtual X display (Xvfb) when there is no display, so the real window system path is
# measured. Needs hyperfine and xvfb (Debian packages of the same names).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${RUNS:-30}

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

probes=("$build/flexmux_lab/startup_bare" "$build/flexmux_lab/startup_flexmux")
[ -x "$build/sdhlab/startup_sdhlab" ] && probes+=("$build/sdhlab/startup_sdhlab")

median_rss() { # peak resident set in kB, median of $runs runs
    local probe=$1 i
    for ((i = 0; i < runs; i++)); do
        /usr/bin/time -f %M "$probe" 2>&1 >/dev/null | tail -n 1
    done | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

cd "$build/flexmux_lab"
hyperfine -N --warmup 3 --runs "$runs" --export-csv /tmp/startup.csv "${probes[@]}" >/dev/null
# CSV columns: command,mean,stddev,median,user,system,min,max
awk -F, 'NR == 2 { base = $4 } NR > 1 { n = split($1, p, "/");
    printf "%-18s median %7.1f ms  ratio %4.2f\n", p[n], $4 * 1000, $4 / base }' /tmp/startup.csv
base_rss=$(median_rss "${probes[0]}")
for p in "${probes[@]}"; do
    rss=$(median_rss "$p")
    awk -v n="$(basename "$p")" -v r="$rss" -v b="$base_rss" \
        'BEGIN { printf "%-18s peak RSS %6.1f MB  ratio %4.2f\n", n, r / 1024, r / b }'
done
