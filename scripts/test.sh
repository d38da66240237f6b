#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The boltdesign developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test: the format of every C++ file and the
# licence of every file, the suites in a plain build, what Orca says on the tight-bolt road,
# clang-tidy, the suites again with the address and undefined-behaviour sanitizers, the fuzz
# targets for a bounded time, and the Debian package with its checks. The same gate on every run: the randomized run of the suites
# starts from a fixed seed. Each phase says its time when it ends, and a line comes at least
# every minute.
#   BOLTDESIGN_TIDY=all  clang-tidy on every file (by default on the files whose source or
#                        headers changed since the last run on this machine)
#   FUZZ_SECONDS=N       each fuzzer's time (30 s)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" libqt6test6 clang libclang-rt-14-dev clang-tidy clazy clang-format \
    locales poppler-utils reuse orca at-spi2-core xvfb xdotool dbus-daemon qt6ct
# Some suites run again under a decimal-comma locale.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

export QT_QPA_PLATFORM=offscreen

# The phase under way, told once a minute while it runs, and each phase's time at its end.
state=$(mktemp -d)
trap 'kill "$ticker" 2>/dev/null || true; rm -rf "$state"' EXIT
started=$(date +%s)
(
    while sleep 60; do
        [ -f "$state/phase" ] && echo "… $(cat "$state/phase") ($((($(date +%s) - $(cat "$state/since")) / 60)) min so far)"
    done
) &
ticker=$!
minutes() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }
phase() { # a name, and the command the phase runs
    local name=$1
    shift
    echo "== $name"
    echo "$name" >"$state/phase"
    date +%s >"$state/since"
    local begin
    begin=$(date +%s)
    "$@"
    rm -f "$state/phase"
    echo "$name: $(minutes $(($(date +%s) - begin)))"
}

suites() { # a configure, build and test preset of CMakePresets.json
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
    ctest --preset "$1"
}

format() {
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
    echo "format: every C++ file as .clang-format says"
    reuse lint --quiet
    echo "licences: every file says its licence (reuse lint)"
}

# clang-tidy, and clazy's checks of Qt usage, on each source whose text, or any header of the
# tree, or the checks, changed since it last passed here; a fresh clone checks every file.
tidy() {
    local cache=build/tidy-cache headers files
    mkdir -p "$cache"
    [ "${BOLTDESIGN_TIDY:-}" = all ] && rm -f "$cache"/*
    headers=$(git ls-files -z 'src/*.h' .clang-tidy | xargs -0 cat | sha256sum | cut -c1-16)
    # The Windows-only sources are built and checked by scripts/windows.sh.
    files=$(git ls-files 'src/*.cpp' ':!:src/*_windows.cpp')
    for file in $files; do
        mark="$cache/$(echo "$file" | tr / _)-$(sha256sum <"$file" | cut -c1-16)-$headers"
        [ -f "$mark" ] || echo "$file $mark"
    done >"$state/tidy"
    echo "clang-tidy: $(wc -l <"$state/tidy") of $(echo "$files" | wc -l) files changed since they last passed"
    # A file that passes is marked at once, so that a failure elsewhere does not check it again.
    xargs -r -P 2 -L 1 sh -c 'clang-tidy -p build/test --quiet "$0" 2>/dev/null \
        && clazy-standalone -p build/test/compile_commands.json "$0" && touch "$1" \
        && echo "clang-tidy, clazy: $0"' <"$state/tidy"
    echo "clang-tidy, clazy: clean"
}

# Orca on the tight-bolt road played by keys, in a display and session of its own; what it says
# is kept in build/screen-reader when a check fails. Skipped, with a word, where Orca is missing.
screen_reader() {
    local status=0
    /usr/bin/python3 tests/shell/app/screen_reader/screen_reader.py build/test/src/boltdesign \
        --keep build/screen-reader || status=$?
    [ "$status" -eq 0 ] || [ "$status" -eq 77 ]
}

sanitized() {
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 suites asan
}

# A failing input and the fuzzer's whole log are kept in build/fuzz/found.
fuzzing() {
    cmake --preset fuzz >/dev/null
    cmake --build build/fuzz -j2 --target fuzz_numeric fuzz_design fuzz_restore
    # fontconfig's configuration lives until exit: a known leak of the library, not ours.
    export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    local work kept=$PWD/build/fuzz/found
    work=$(mktemp -d)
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
    # Each fuzzer runs on one core: two at a time.
    fuzz fuzz_numeric fuzz/corpus &
    local numeric=$!
    fuzz fuzz_design fuzz/design-corpus
    wait "$numeric"
    fuzz fuzz_restore fuzz/restore-corpus
    rm -rf "$work"
}

: "${FUZZ_SECONDS:=30}"
phase "format and licences" format
phase "tests" suites dev
phase "what a screen reader says (Orca on the tight-bolt road)" screen_reader
phase "clang-tidy and clazy" tidy
phase "tests with address and undefined-behaviour sanitizers" sanitized
phase "fuzzing numeric text, the key filter, range hints, series and GBK lines, the design-file reader, and design files restored on the screens (${FUZZ_SECONDS} s each)" fuzzing
phase "Debian package: lintian, AppStream metadata, desktop entry" bash scripts/package.sh
echo "gate: every phase passed in $(minutes $(($(date +%s) - started)))"
