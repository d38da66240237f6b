#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The boltdesign developers
# SPDX-License-Identifier: MIT
# Start-up of the program against two floors, run interleaved round by round so that the
# machine's load falls on all three alike: a bare Qt Widgets window, and the same window with
# one Chinese label in the program's own face. Each round measures, at the end of the first
# full paint, the wall time from process start, the CPU time of the process (user + system) and
# its resident memory; the medians of the per-round ratios are printed. Then one keystroke
# chain (a digit into S on the tight-bolt screen, through [σ] to d1) is timed.
# RUNS rounds (default 15); the display is QT_QPA_PLATFORM (offscreen unless set).
# The last line reads: ratios: label-floor cpu X mem Y; bare cpu X mem Y
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-15}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# Qt's runtime folder goes here, and goes with it.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench -j2 --target boltdesign_probe floor_probe chinese_floor_probe \
    keystroke_probe >/dev/null
probes=build/bench/bench

run() { # prints "wall_us cpu_us rss_kb" of one start
    local start out painted cpu rss
    start=$(date +%s%N)
    out=$("$probes/$1" 2>/dev/null)
    painted=${out#painted_ns=}
    painted=${painted%% *}
    cpu=${out#*cpu_us=}
    cpu=${cpu%% *}
    rss=${out##*rss_kb=}
    echo "$(((painted - start) / 1000)) $cpu $rss"
}

rounds=$(mktemp)
for ((i = 0; i < runs; i++)); do
    echo "$(run boltdesign_probe) $(run chinese_floor_probe) $(run floor_probe)" >>"$rounds"
done
keystroke=$("$probes/keystroke_probe" 2>/dev/null)
keystroke=${keystroke#keystroke_ns=}

awk -v n="$runs" -v ks="$keystroke" '
function median(a, k,   i, j, t) {
    for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
}
{
    aw[NR] = $1; ac[NR] = $2; am[NR] = $3
    lw[NR] = $4; lc[NR] = $5; lm[NR] = $6
    bw[NR] = $7; bc[NR] = $8; bm[NR] = $9
    rlw[NR] = $1 / $4; rlc[NR] = $2 / $5; rlm[NR] = $3 / $6
    rbw[NR] = $1 / $7; rbc[NR] = $2 / $8; rbm[NR] = $3 / $9
}
END {
    printf "medians of %d interleaved rounds, to the end of the first full paint:\n", n
    printf "  boltdesign   wall %6.1f ms  cpu %6.1f ms  memory %6d kB\n", median(aw, n) / 1000, median(ac, n) / 1000, median(am, n)
    printf "  label floor  wall %6.1f ms  cpu %6.1f ms  memory %6d kB\n", median(lw, n) / 1000, median(lc, n) / 1000, median(lm, n)
    printf "  bare floor   wall %6.1f ms  cpu %6.1f ms  memory %6d kB\n", median(bw, n) / 1000, median(bc, n) / 1000, median(bm, n)
    printf "  wall ratios: label-floor %.2f, bare %.2f\n", median(rlw, n), median(rbw, n)
    printf "keystroke %.4f ms\n", ks / 1e6
    printf "ratios: label-floor cpu %.2f mem %.2f; bare cpu %.2f mem %.2f\n", median(rlc, n), median(rlm, n), median(rbc, n), median(rbm, n)
}' "$rounds"
rm -f "$rounds"
