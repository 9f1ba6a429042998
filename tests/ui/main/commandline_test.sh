#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
# The window program's command line, run without any display: help and version answer
# without one, an unknown option is a usage error, and no display is one line and status 1.
#   commandline_test.sh LUMARO VERSION LUMARO_CALC
set -euo pipefail
lumaro=$1
version=$2
lumaro_calc=$3
fail() { echo "commandline_test: $*" >&2; exit 1; }
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)

out=$("${headless[@]}" "$lumaro" --version) || fail "--version ended with status $?"
[ "$out" = "lumaro $version" ] || fail "--version printed \"$out\""
out=$("$lumaro_calc" --version) || fail "lumaro-calc --version ended with status $?"
[ "$out" = "lumaro-calc $version" ] || fail "lumaro-calc --version printed \"$out\""
for help in --help -h; do
    out=$("${headless[@]}" "$lumaro" "$help") || fail "$help ended with status $?"
    grep -q '^Usage: lumaro \[--reset-settings\] \[TASKFILE\]$' <<<"$out" || fail "$help printed no usage: $out"
done

status=0
err=$("${headless[@]}" "$lumaro" --frobnicate 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with status $status, not 2"
grep -q 'unknown option "--frobnicate"' <<<"$err" && grep -q '^Usage: lumaro' <<<"$err" \
    || fail "an unknown option did not print the usage on standard error: $err"

status=0
err=$("${headless[@]}" "$lumaro" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "a start without a display ended with status $status, not 1 (Qt aborts with 134)"
[ "$(wc -l <<<"$err")" -eq 1 ] && grep -q '^lumaro: cannot show a window: no display' <<<"$err" \
    || fail "a start without a display said: $err"

# A Wayland display that no compositor answers: said, not aborted.
runtime=$(mktemp -d)
trap 'rm -rf -- "$runtime"' EXIT
touch "$runtime/wayland-9"
mkdir -p "$runtime/plugins/platforms"
status=0
err=$("${headless[@]}" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-9 QT_QPA_PLATFORM=wayland \
    QT_PLUGIN_PATH="$runtime/plugins" "$lumaro" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <<<"$err")" -eq 1 ] \
    || fail "a Wayland display nobody answers ended with status $status (134: Qt aborted): $err"
echo "commandline_test: --version, --help, -h, an unknown option and a start without a display answer as they should"
