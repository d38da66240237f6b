#!/usr/bin/env bash
# Builds the Debian package of the program into build/package.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" dpkg-dev file

cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build/package -j2 --target boltdesign
(cd build/package && cpack -G DEB)
ls build/package/*.deb
