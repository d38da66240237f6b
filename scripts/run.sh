#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The boltdesign developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds a Release build and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/src/boltdesign "$@"
