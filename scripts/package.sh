#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
# Builds the Debian package into build/: scripts/package.sh
# The package installs under /usr, so build/ is configured with that prefix (the
# programs compile in the settings folder that follows from it, /etc).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=${LUMARO_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B build -G Ninja -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build -j "$jobs"
rm -f build/lumaro_*.deb
(cd build && cpack -G DEB)
ls -1 build/lumaro_*.deb
