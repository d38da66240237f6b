#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The boltdesign developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test: the format of every C++ file, the
# suites in a plain build, clang-tidy, the suites again with the address and undefined-behaviour
# sanitizers, the fuzz targets for a bounded time, and the Debian package with its checks.
# Every phase prints a line at least every minute.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" libqt6test6 clang libclang-rt-14-dev clang-tidy clang-format locales \
    poppler-utils reuse
# Some suites run again under a decimal-comma locale.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

export QT_QPA_PLATFORM=offscreen

run_suite() { # a configure preset of CMakePresets.json, and its build folder
    cmake --preset "$1" >/dev/null
    cmake --build "$2" -j2
    ctest --test-dir "$2" --output-on-failure -j2
}

echo "== format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
echo "format: every C++ file as .clang-format says"
reuse lint --quiet && echo "licences: every file says its licence (reuse lint)"

echo "== tests"
run_suite dev build/test

echo "== clang-tidy"
# The Windows-only sources are built and checked by scripts/windows.sh.
git ls-files 'src/*.cpp' ':!:src/*_windows.cpp' | xargs -P 2 -I{} sh -c \
    'clang-tidy -p build/test --quiet "$1" 2>/dev/null && echo "clang-tidy: $1"' _ {}
echo "clang-tidy: clean"

echo "== tests with address and undefined-behaviour sanitizers"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite asan build/sanitize

echo "== fuzzing numeric text, the key filter, range hints, series and GBK lines, the design-file reader, and design files restored on the screens (${FUZZ_SECONDS:=30} s each)"
cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j2 --target fuzz_numeric fuzz_design fuzz_restore
# fontconfig's configuration lives until exit: a known leak of the library, not ours.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A failing input and the fuzzer's whole log are kept outside the temporary folder.
kept=$PWD/build/fuzz/found
fuzz() {
    local target=$1 seeds=$2
    mkdir -p "$work/$target" "$kept"
    cp "$seeds"/* "$work/$target"/
    if ! (cd "$work" && "$OLDPWD/build/fuzz/fuzz/$target" "$work/$target" \
        -max_total_time="$FUZZ_SECONDS" -artifact_prefix="$kept/$target-" >"$kept/$target.log" 2>&1); then
        cat "$kept/$target.log"
        echo "fuzz: $target FAILED; the input that fails and the log are kept in $kept" >&2
        return 1
    fi
    echo "fuzz: $target, no failure in ${FUZZ_SECONDS} s"
}
fuzz fuzz_numeric fuzz/corpus
fuzz fuzz_design fuzz/design-corpus
QT_QPA_PLATFORM=offscreen fuzz fuzz_restore fuzz/restore-corpus

echo "== Debian package: lintian, AppStream metadata, desktop entry"
bash scripts/package.sh
