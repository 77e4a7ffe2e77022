#!/usr/bin/env bash
# benchmarks/monkey.sh [BUILD_DIR]: the seeded random student of each program for 10^5 events
# (EVENTS) under AddressSanitizer and UndefinedBehaviorSanitizer, printing events per second.
# BUILD_DIR is a sanitizer build (default build-sanitize, configured and built when missing).
# SEED picks the seed (default 1); a failing run prints its seed and the events before it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-sanitize}
mkdir -p "$build" && build=$(cd "$build" && pwd)
events=${EVENTS:-100000}
seed=${SEED:-1}

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAB_SANITIZE=ON
fi
grep -q '^LAB_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" ||
    { echo "$build is not a sanitizer build (LAB_SANITIZE=ON)" >&2; exit 1; }
targets=(tst_flexmux_monkey)
grep -q tst_sdhlab_monkey "$root/sdhlab/tests/CMakeLists.txt" && targets+=(tst_sdhlab_monkey)
cmake --build "$build" -j "${JOBS:-4}" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$root/cmake/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LAB_MONKEY_EVENTS=$events LAB_MONKEY_SEED=$seed
# QtTest ends a test function after five minutes; these runs take longer.
export QTEST_FUNCTION_TIMEOUT=7200000

status=0
for target in "${targets[@]}"; do
    program=$(find "$build" -name "$target" -type f -perm -u+x | head -n 1)
    log=$(mktemp)
    if (cd "$(dirname "$program")" && "$program" -maxwarnings 0 "monkey:long run") >"$log" 2>&1; then
        verdict=clean
    else
        verdict=FAILED
        status=1
    fi
    summary=$(sed -n 's/^monkey: seed [0-9]*: \([0-9]* events in .*\)$/\1/p' "$log" | head -n 1)
    printf '%-20s seed %s: %s: %s\n' "$target" "$seed" "$verdict" "${summary:-no summary}"
    if [ "$verdict" = FAILED ]; then
        grep -v '^QWARN' "$log" | grep -B 5 -A 80 -m 1 'FAIL!\|ERROR: \|runtime error\|Received signal\|^monkey: the \|^monkey: terminated' >&2
        echo "the whole output: $log" >&2
    else
        rm -f "$log"
    fi
done
exit $status
