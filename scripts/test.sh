#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a plain build,
# once more with the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" libqt6test6

export QT_QPA_PLATFORM=offscreen

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j2
    ctest --test-dir "$dir" --output-on-failure -j2
}

echo "== tests"
run_suite build/test -DCMAKE_BUILD_TYPE=Debug

echo "== tests with address and undefined-behaviour sanitizers"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DBOLTDESIGN_SANITIZE=ON
