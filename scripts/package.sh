#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
# Builds the Debian package in its own build folder: scripts/package.sh
# The package goes to build-package/lumaro_VERSION_ARCH.deb. The build uses Debian's
# hardening flags and installs under /usr (the programs compile in the settings folder
# that follows from it, /etc). LUMARO_WERROR=ON makes warnings errors, as the tests do.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=${LUMARO_JOBS:-$(nproc 2>/dev/null || echo 2)}
dir=build-package

# Stack protector, _FORTIFY_SOURCE, relro and bind-now; PIE is the compiler's default.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
# CMake does not read CPPFLAGS: the preprocessor's flags go in with the compiler's.
cxxflags="$CPPFLAGS $CXXFLAGS"
# Dates inside the package (the man pages') are the release's, from the changelog.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -S Timestamp)
export SOURCE_DATE_EPOCH

# No build type: the flags above are all the flags, as in Debian's own CMake builds.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DLUMARO_WERROR="${LUMARO_WERROR:-OFF}" \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
    -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" -DCMAKE_MODULE_LINKER_FLAGS="$LDFLAGS" >/dev/null
cmake --build "$dir" -j "$jobs"
rm -f "$dir"/lumaro_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls -1 "$dir"/lumaro_*.deb
