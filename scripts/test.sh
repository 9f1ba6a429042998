#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
# Installs what is missing, builds, and runs every test: the normal build, the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, the Debian package's checks (its
# hardened build's tests, lintian, hardening-check, the metadata validators) and a bounded
# fuzzing run. The end-to-end tests must be there: missing tools stop the configuration.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=${LUMARO_JOBS:-$(nproc 2>/dev/null || echo 2)}

export LC_ALL=C.UTF-8
logs=$(mktemp -d)
trap 'rm -rf -- "$logs"' EXIT

echo "== format"
bash scripts/check-format.sh

echo "== layers"
/usr/bin/python3 scripts/check-layers.py

echo "== release build"
bash scripts/build.sh release -DLUMARO_REQUIRE_E2E=ON
(cd build && ctest --output-on-failure -j "$jobs") | tee "$logs/release.txt"

echo "== sanitizer build"
bash scripts/build.sh sanitize -DLUMARO_REQUIRE_E2E=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-sanitize && ctest --output-on-failure -j "$jobs") | tee "$logs/sanitize.txt"

echo "== Debian package"
bash scripts/check-deb.sh | tee "$logs/package.txt"

echo "== fuzzing"
bash scripts/build.sh fuzz
bash scripts/fuzz.sh 60

# One closing line for the three test runs (ctest stops the script above on any failure).
passed=$(sed -n -E 's/^100% tests passed, 0 tests failed out of ([0-9]+)$/\1/p' "$logs/release.txt" "$logs/sanitize.txt" \
             "$logs/package.txt" |
         awk '{ n += $1 } END { print n + 0 }')
echo "tests: $passed passed, 0 failed"
