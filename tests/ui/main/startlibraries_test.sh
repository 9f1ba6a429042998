#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
# What a start loads: the program on the sample catalogue, its main window up, loads neither
# Qt PrintSupport nor libsodium (the print module and the password hash open them at their
# first use) nor Qt Charts (the planner module).
#   startlibraries_test.sh LUMARO SAMPLE_CATALOGUE
set -euo pipefail
lumaro=$(realpath "$1")
sample=$2
fail() { echo "startlibraries_test: $*" >&2; exit 1; }
folder=$(mktemp -d)
trap 'rm -rf -- "$folder"' EXIT
cp "$sample" "$folder/data.txt"
mkdir -m 700 "$folder/runtime"
# Once the platform plugin is in, the window stands within two
# seconds; the program is ended then. A slow machine only waits longer for the plugin.
(cd "$folder" && exec env XDG_RUNTIME_DIR="$folder/runtime" XDG_CONFIG_HOME="$folder" QT_QPA_PLATFORM=offscreen \
    LD_DEBUG=libs LD_DEBUG_OUTPUT="$folder/libs" "$lumaro" >/dev/null 2>&1) &
program=$!
for _ in $(seq 1 600); do
    cat "$folder"/libs.* 2>/dev/null | grep -q 'calling init: .*qoffscreen' && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.05
done
sleep 2
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
loaded=$(cat "$folder"/libs.* | sed -n 's/.*calling init: //p')
grep -q 'libQt6Widgets' <<<"$loaded" || fail "the start was not seen: $(cat "$folder"/libs.* | tail -3)"
grep -q 'qoffscreen' <<<"$loaded" || fail "the program ended before its window was shown"
for library in libQt6PrintSupport libsodium libQt6Charts lumaro-print lumaro-planner; do
    if grep -q "$library" <<<"$loaded"; then
        fail "a start loads $library"
    fi
done
echo "startlibraries_test: a start loads none of the libraries of printing, passwords and the planner"
