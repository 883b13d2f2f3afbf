#!/usr/bin/env bash
# tools/package.sh [-DNAME=VALUE...]: builds the Debian package
# tallyon_VERSION_ARCH.deb from a release build in build-package/ (tests and
# benchmarks left out) and prints its path. The options go to CMake, for
# example -DTALLYON_WEB_URL=... and -DTALLYON_PACKAGE_MAINTAINER=...
# Install the package with: apt install ./build-package/tallyon_*.deb
set -euo pipefail
source "$(dirname "$0")/setup.sh"
BUILD_DIR="${PACKAGE_BUILD_DIR:-$ROOT/build-package}"
install_packages
ensure_locale
if [ -f "$BUILD_DIR/CMakeCache.txt" ] && [ $# -gt 0 ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" "$@" >/dev/null
fi
BUILD_TYPE=Release build_project -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF "$@"
cd "$BUILD_DIR"
rm -f tallyon_*.deb
cpack -G DEB
ls "$BUILD_DIR"/tallyon_*.deb
