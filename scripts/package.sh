#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The boltdesign developers
# SPDX-License-Identifier: MIT
# Builds the Debian source package and, from it with debhelper, the binary package and its
# debug symbols, into build/debian; builds the binary package a second time and compares the
# two (the date of every file is the changelog's: SOURCE_DATE_EPOCH); checks them as Debian
# would: lintian (pedantic) on the source and the binary package, the AppStream metadata and
# the desktop entry. Any error or warning fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" build-essential dpkg-dev debhelper file lintian appstream \
    desktop-file-utils

out=$PWD/build/debian
build() { # the source tree as the repository holds it, packaged in $out/$1
    local dir=$out/$1
    rm -rf "$dir"
    mkdir -p "$dir/boltdesign"
    git ls-files -z | xargs -0 cp --parents -t "$dir/boltdesign"
    echo "package: building in $dir"
    (cd "$dir/boltdesign" && dpkg-buildpackage -us -uc >"$dir/build.log" 2>&1) || {
        cat "$dir/build.log"
        exit 1
    }
}
build first
build second
deb=$(ls "$out"/first/boltdesign_*.deb)
for file in "$out"/first/*.deb; do
    cmp "$file" "$out/second/$(basename "$file")"
done
echo "package: $(basename "$deb") and its debug symbols, the same bytes in two builds"

echo "lintian:"
lintian --allow-root --pedantic --fail-on error,warning,pedantic --display-info \
    "$out"/first/boltdesign_*.dsc "$deb"
appstreamcli validate --no-net packaging/io.github.boltdesign.boltdesign.metainfo.xml
desktop-file-validate packaging/io.github.boltdesign.boltdesign.desktop
echo "package checks: clean"
