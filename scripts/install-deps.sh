#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
# Installs every Debian 12 package that building, running and testing Lumaro needs:
# scripts/install-deps.sh [bench]; with bench also what the benchmarks need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  # The layer check of the test command (scripts/check-layers.py).
  python3
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev qt6-translations-l10n
  # The planner's chart; Debian 12's Qt Charts package lacks its own need of the OpenGL one.
  qt6-charts-dev libqt6opengl6-dev
  libgtest-dev libgmock-dev
  libsodium-dev
  fonts-liberation2 fontconfig
  clang libclang-rt-14-dev clang-format
  xvfb xauth x11-utils xdotool xclip openbox imagemagick poppler-utils
  cups printer-driver-cups-pdf
  # The end-to-end tests of what a screen reader reads (AT-SPI on a session bus) and of the
  # native Wayland platform under a headless compositor.
  at-spi2-core python3-pyatspi dbus weston qt6-wayland
  scdoc
  lintian appstream desktop-file-utils devscripts
)
case "${1:-}" in
  "") ;;
  # The start-up benchmark watches the first paint through the X Damage extension.
  bench) packages+=(libxdamage-dev) ;;
  *) echo "usage: scripts/install-deps.sh [bench]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
