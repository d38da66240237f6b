#!/usr/bin/env bash
# Measures, in one run, the time from process start to the first painted start screen and the
# resident memory after start, for boltdesign and for a minimal Qt Widgets window (the floor),
# and prints both and their ratio. Medians of RUNS starts (default 15); the display is
# QT_QPA_PLATFORM (offscreen unless set).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-15}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench -j2 --target boltdesign_probe floor_probe chinese_floor_probe >/dev/null

measure() { # prints "<median ms> <median kB>"
    local probe=$1 times=() memory=() i start out painted rss
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        out=$("$probe" 2>/dev/null)
        painted=${out#painted_ns=}
        painted=${painted%% *}
        rss=${out##*rss_kb=}
        times+=($(((painted - start) / 1000)))
        memory+=("$rss")
    done
    local t m
    t=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$((runs / 2 + 1))p")
    m=$(printf '%s\n' "${memory[@]}" | sort -n | sed -n "$((runs / 2 + 1))p")
    echo "$t $m"
}

read -r app_us app_kb < <(measure build/bench/bench/boltdesign_probe)
read -r floor_us floor_kb < <(measure build/bench/bench/floor_probe)
read -r cjk_us cjk_kb < <(measure build/bench/bench/chinese_floor_probe)
awk -v a="$app_us" -v f="$floor_us" -v c="$cjk_us" -v am="$app_kb" -v fm="$floor_kb" -v cm="$cjk_kb" \
    -v n="$runs" 'BEGIN {
    printf "start to first paint (median of %d): boltdesign %.1f ms, floor %.1f ms, ratio %.2f\n", n, a / 1000, f / 1000, a / f
    printf "resident memory after start:        boltdesign %d kB, floor %d kB, ratio %.2f\n", am, fm, am / fm
    printf "floor with one Chinese label:       %.1f ms (ratio %.2f), %d kB (ratio %.2f)\n", c / 1000, c / f, cm, cm / fm
}'
