#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The boltdesign developers
# SPDX-License-Identifier: MIT
# The README's picture of a marked class, docs/screens/grading.png: the result page of the class
# tst_command_line marks (twelve students, each with what a teacher meets), drawn by headless
# Chromium (Debian's chromium). Run after scripts/test.sh has built the suites.
set -euo pipefail
cd "$(dirname "$0")/.."
page=$(mktemp --suffix=.html)
trap 'rm -f "$page"' EXIT
BOLTDESIGN_GRADING_PAGE=$page QT_QPA_PLATFORM=offscreen build/test/tests/tst_command_line gradeAClass \
    >/dev/null
chromium --headless --no-sandbox --disable-gpu --disable-background-networking --no-first-run \
    --disable-component-update --disable-sync --hide-scrollbars --window-size=1400,820 \
    --screenshot="$PWD/docs/screens/grading.png" "file://$page" 2>/dev/null
echo "docs/screens/grading.png"
