#!/usr/bin/env bash
# benchmarks/openings.sh [BUILD_DIR]: every window's opening, from the click to the window
# exposed, painted and on the X server, in both programs. First openings each in a fresh
# process (FIRST=5 processes a window: median and worst); later openings in one process (20
# each: median and worst), beside an empty window's measured in the same run. Then the memory
# after opening every window once, and after 200 more openings of each. Prints Markdown
# tables. On a display of its own with a window manager (tools/wmrun.sh) when there is none.
# Needs xvfb and openbox. Fails when an opening did not take effect.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
first=${FIRST:-5}
if [ -z "${DISPLAY:-}" ]; then
    exec "$root/tools/wmrun.sh" "$0" "$build"
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0

# A report line: NAME median M ms worst W ms R runs, E took effect -> "NAME|M|W|R|E".
fields='{ line = $0; sub(/ +median .*/, "", line)
          for (i = 1; i <= NF; i++) { if ($i == "median") m = $(i + 1); if ($i == "worst") w = $(i + 1)
                                      if ($i == "runs,") r = $(i - 1); if ($i == "took") e = $(i - 1) }
          print line "|" m "|" w "|" r "|" e }'

for program in flexmux_lab/openings_flexmux sdhlab/openings_sdhlab; do
    dir=$build/$(dirname "$program")
    probe=./$(basename "$program")
    : >"$out/first"
    : >"$out/maximised"
    while IFS=$'\t' read -r window maximised; do
        [ "$maximised" = 1 ] && echo "$window" >>"$out/maximised"
        for ((i = 0; i < first; i++)); do
            (cd "$dir" && "$probe" --first "$window" 2>/dev/null) | awk "$fields" |
                sed "s/^first opening: //" >>"$out/first"
        done
    done < <(cd "$dir" && "$probe" --list 2>/dev/null)
    (cd "$dir" && "$probe" 2>/dev/null) | grep "^later opening: " | sed "s/^later opening: //" |
        awk "$fields" >"$out/later"
    echo "### $(basename "$program" | sed 's/openings_//')"
    echo
    awk -F'|' -v first="$out/first" -v maximised="$out/maximised" '
        function median(list, n,   i, j, t) {
            for (i = 2; i <= n; i++)
                for (j = i; j > 1 && list[j - 1] > list[j]; j--) { t = list[j]; list[j] = list[j - 1]; list[j - 1] = t }
            return list[int((n + 1) / 2)]
        }
        FILENAME == maximised { big[$1] = 1; next }
        FILENAME == first { n[$1]++; ms[$1, n[$1]] = $2; if ($2 > worst[$1]) worst[$1] = $2
                            runs[$1] += $4; took[$1] += $5; if (!($1 in seen)) { seen[$1] = 1; order[++count] = $1 }
                            next }
        { later[$1] = $2; laterWorst[$1] = $3; laterRuns[$1] = $4; laterTook[$1] = $5 }
        END {
            print "| Window | First opening, median (worst) | Later opening, median (worst) | Later, above the empty window |"
            print "|---|---|---|---|"
            for (k = 1; k <= count; k++) {
                name = order[k]
                for (i = 1; i <= n[name]; i++) list[i] = ms[name, i]
                f = sprintf("%.1f ms (%.1f)", median(list, n[name]), worst[name])
                if (took[name] < runs[name]) f = f sprintf(", %d of %d took effect", took[name], runs[name])
                l = name in later ? sprintf("%.1f ms (%.1f)", later[name], laterWorst[name]) : "opened once a run"
                if (name in later && laterTook[name] < laterRuns[name]) l = l sprintf(", %d of %d took effect", laterTook[name], laterRuns[name])
                floor = name in big ? "empty window, maximised" : "empty window"
                d = name in later && name !~ /^empty window/ ? sprintf("%+.1f ms (%s)", later[name] - later[floor], floor) : ""
                printf "| %s | %s | %s | %s |\n", name, f, l, d
            }
        }' "$out/maximised" "$out/first" "$out/later"
    awk -F'|' '$4 != $5 { bad = 1 } END { exit bad }' "$out/first" "$out/later" || status=1
    echo
    (cd "$dir" && "$probe" --memory 2>/dev/null) | grep "^memory" | sed 's/^memory: /- /' || status=1
    echo
done
exit $status
