#!/usr/bin/env bash
# tools/package.sh: builds the Debian package tallyon_VERSION_ARCH.deb from a
# release build in build-package/ (tests and benchmarks left out) and prints
# its path. Install it with: apt install ./build-package/tallyon_*.deb
set -euo pipefail
source "$(dirname "$0")/setup.sh"
BUILD_DIR="${PACKAGE_BUILD_DIR:-$ROOT/build-package}"
install_packages
ensure_locale
BUILD_TYPE=Release build_project -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF
cd "$BUILD_DIR"
rm -f tallyon_*.deb
cpack -G DEB
ls "$BUILD_DIR"/tallyon_*.deb
