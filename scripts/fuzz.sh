#!/usr/bin/env bash
# Runs every fuzz target for a bounded time: scripts/fuzz.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
echo "no fuzz targets yet"
