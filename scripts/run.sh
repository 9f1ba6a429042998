#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
# Installs what is missing, builds, and starts Lumaro on the sample catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh release
workdir=${LUMARO_RUN_DIR:-$PWD/build/run}
mkdir -p "$workdir"
cp sample/data.txt "$workdir/data.txt"
cd "$workdir"
if [ -x ../lumaro ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec ../lumaro
fi
echo "No display: showing the sample calculation on the command line instead." >&2
exec ../lumaro-calc "$@"
