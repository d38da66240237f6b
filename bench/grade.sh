#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The boltdesign developers
# SPDX-License-Identifier: MIT
# The marking of a class of 200 hand-ins (PDF sheets): twenty variants of the sample tight road,
# each handed in ten times, in subfolders, marked against their tasks with --grade. Each of RUNS
# rounds (default 5) times the marking and, as its yardstick, --sheet of one design; the medians
# and the median of the per-round ratios are printed, so that a busy machine slows both alike.
# The last line reads: grade: 200 hand-ins in X s (median), Y × one --sheet
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
program=$PWD/build/release/src/boltdesign
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$program" --variants 20 --from examples/紧螺栓.bolt --seed 11 -o "$work/tasks" >/dev/null
for n in $(seq -w 1 20); do
    mkdir -p "$work/class/$n"
    for copy in $(seq 1 10); do
        cp "$work/tasks/$n-参考答案.pdf" "$work/class/$n/学生$copy.pdf"
    done
done
echo "grade: $(find "$work/class" -name '*.pdf' | wc -l) hand-ins in $work/class"

seconds() { # the wall time of a command, in seconds
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

grades=() sheets=() ratios=()
for ((i = 0; i < runs; i++)); do
    g=$(seconds "$program" --grade "$work/class" --tasks "$work/tasks" -o "$work/成绩.html")
    s=$(seconds "$program" --sheet examples/紧螺栓.bolt -o "$work/one.pdf")
    grades+=("$g") sheets+=("$s") ratios+=("$(awk -v g="$g" -v s="$s" 'BEGIN { printf "%.2f", g / s }')")
    echo "round $((i + 1)): grade $g s, one sheet $s s"
done
grade=$(printf '%s\n' "${grades[@]}" | median)
ratio=$(printf '%s\n' "${ratios[@]}" | median)
echo "grade: 200 hand-ins in $grade s (median), $ratio × one --sheet"
