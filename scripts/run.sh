#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The boltdesign developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds a Release build and starts the program with the arguments
# given: scripts/run.sh --sheet examples/紧螺栓.bolt -o build/计算书.pdf works from a clone.
set -euo pipefail
# The program runs where it was called from, so that relative names mean what the caller means.
here=$PWD
cd "$(dirname "$0")/.."
root=$PWD
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}"

# The build's own lines go to standard error: what the program writes to standard output (a
# report with -o -) stays its own.
cmake --preset release >&2
cmake --build --preset release >&2
cd "$here"
exec "$root/build/release/src/boltdesign" "$@"
