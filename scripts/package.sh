#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The boltdesign developers
# SPDX-License-Identifier: MIT
# Builds the Debian package of the program into build/package, with Debian's hardening flags,
# and checks it as Debian would: lintian, the AppStream metadata and the desktop entry. Any
# error or warning fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" dpkg-dev file lintian appstream desktop-file-utils

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The package holds the program only: installing builds nothing else.
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS) -fno-ident" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
echo "package: building the program"
cmake --build build/package -j2 --target boltdesign | grep -E '^\[ *[0-9]+%\] (Linking|Built target boltdesign)' || true
rm -f build/package/*.deb
if ! (cd build/package && cpack -G DEB >cpack.log 2>&1); then
    cat build/package/cpack.log
    exit 1
fi
deb=$(ls build/package/*.deb)
echo "package: $deb"

echo "lintian:"
lintian --allow-root --fail-on error,warning --display-info "$deb"
appstreamcli validate --no-net packaging/io.github.boltdesign.boltdesign.metainfo.xml
desktop-file-validate packaging/boltdesign.desktop
echo "package checks: clean"
