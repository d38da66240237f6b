#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The boltdesign developers
# SPDX-License-Identifier: MIT
# The CPU of the tight-bolt screen's first show (from the move off the start screen to the end
# of its first full paint), with the reference tables drawn at run time, against a commit that
# showed them as JPEG pictures; the two run interleaved, round by round. Then the time of
# --variants 30, with every task sheet and key as PDF.
# Usage: bench/tables.sh [BASE_COMMIT]   (default: the last commit with the JPEG pictures)
# RUNS rounds (default 15); the display is QT_QPA_PLATFORM (offscreen unless set).
# The last lines read: "tables/jpeg cpu X" and "variants 30: S s"
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-15}
base=${1:-$(git log -n 1 --format=%H -- src/figures/property_classes.jpg)^}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
work=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR" "$work"; git worktree remove --force "$work/base" 2>/dev/null || true' EXIT

# The base tree gets this probe, so that both measure the same stretch.
git worktree add --detach "$work/base" "$base" >/dev/null 2>&1
cp bench/tables_probe.cpp "$work/base/bench/"
grep -q tables_probe "$work/base/bench/CMakeLists.txt" \
    || tail -n 3 bench/CMakeLists.txt >>"$work/base/bench/CMakeLists.txt"
for tree in . "$work/base"; do
    cmake -S "$tree" -B "$tree/build/bench" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$tree/build/bench" -j2 --target tables_probe boltdesign >/dev/null
done

cpu() { # the CPU of one first show, in µs
    local out
    out=$("$1/build/bench/bench/tables_probe" 2>/dev/null)
    echo "${out#show_cpu_us=}"
}
rounds=$(mktemp -p "$work")
for ((i = 0; i < runs; i++)); do
    echo "$(cpu .) $(cpu "$work/base")" >>"$rounds"
done
awk -v n="$runs" '
function median(a, k,   i, j, t) {
    for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
}
{ t[NR] = $1; j[NR] = $2; r[NR] = $1 / $2 }
END {
    printf "first show of the tight-bolt screen, medians of %d interleaved rounds:\n", n
    printf "  tables drawn  cpu %6.1f ms\n  JPEG pictures cpu %6.1f ms\n", median(t, n) / 1000, median(j, n) / 1000
    printf "tables/jpeg cpu %.2f\n", median(r, n)
}' "$rounds"

# Thirty class variants of the typical road's sheet, each with its task sheet and key as PDF.
template=$work/template.pdf
QT_QPA_PLATFORM=offscreen cmake --build build/bench --target screenshots >/dev/null 2>&1
./build/bench/tools/screenshots "$work/shots" >/dev/null 2>&1
cp "$work/shots/calculation-sheet.pdf" "$template"
start=$(date +%s%N)
./build/bench/src/boltdesign --variants 30 --from "$template" --seed 7 -o "$work/class" >/dev/null
echo "variants 30: $(awk -v ns=$(($(date +%s%N) - start)) 'BEGIN { printf "%.2f", ns / 1e9 }') s"
