#!/usr/bin/env bash
# benchmarks/instructions.sh [BUILD_DIR]: instructions each start-up probe runs up to its
# first pixels, counted by callgrind: the same figure however loaded the machine is, so it
# shows what a change saves where wall times are noisy. Needs valgrind, xvfb and openbox.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    exec "$root/tools/wmrun.sh" "$0" "$build"
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count() { # folder, label, command...
    local dir=$1 label=$2
    shift 2
    (cd "$dir" && valgrind --tool=callgrind --callgrind-out-file="$out/cg" "$@" \
        >/dev/null 2>"$out/log")
    # The program's own process: a child it forks on the way is counted apart.
    local pid
    pid=$(sed -n 's/^==\([0-9]*\)== Command:.*/\1/p' "$out/log")
    printf "%-16s %'15d instructions\n" "$label" \
        "$(sed -n "s/^==$pid== Collected : \([0-9]*\).*/\1/p" "$out/log")"
}
count "$build/flexmux_lab" "bare, maximised" ./startup_bare
count "$build/flexmux_lab" "flexmux_lab" ./startup_flexmux
count "$build/flexmux_lab" "bare, 863x697" ./startup_bare 863 697
count "$build/sdhlab" "sdhlab" ./startup_sdhlab
