#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
# Configures and builds one configuration: scripts/build.sh [release|sanitize|fuzz|bench] [CMAKE-OPTION...]
# (bench is the release folder with the benchmarks turned on; it keeps them on there.)
# The project's own builds treat warnings as errors; further -D options are passed to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
jobs=${LUMARO_JOBS:-$(nproc 2>/dev/null || echo 2)}
case "$kind" in
  release)  dir=build;          flags=() ;;
  bench)    dir=build;          flags=(-DLUMARO_BENCHMARKS=ON) ;;
  sanitize) dir=build-sanitize; flags=(-DLUMARO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug) ;;
  fuzz)     dir=build-fuzz;     flags=(-DLUMARO_FUZZ=ON -DLUMARO_GUI=OFF -DBUILD_TESTING=OFF
                                       -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "usage: scripts/build.sh [release|sanitize|fuzz|bench] [CMAKE-OPTION...]" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja -DLUMARO_WERROR=ON "${flags[@]}" "${@:2}" >/dev/null
cmake --build "$dir" -j "$jobs"
