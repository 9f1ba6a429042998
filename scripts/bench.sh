#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
# Runs every benchmark on the release build: scripts/bench.sh [RUNS]
# (LUMARO_BENCH_BUILD=folder measures an existing build folder, configured with
# LUMARO_BENCHMARKS=ON, instead of building build/.)
# Start-up and peak memory against a bare Qt dialog (sample catalogue, 5000 and 50,000
# generated cameras), Calculate to results painted,
# catalogue loading at 50, 500 and 5000 cameras, and the lens finder's text answer on 5000
# cameras with 20 lenses, and the planner's answer to a change of the task on the sample, on
# that large catalogue and on one of 50,000 cameras (medians, worst runs and the GUI thread's
# longest step, against the goals). The window benchmarks run on an Xvfb of their own.
# Benchmarks are never part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
bin=${LUMARO_BENCH_BUILD:-}
if [ -z "$bin" ]; then
    bash scripts/install-deps.sh bench
    bash scripts/build.sh bench >/dev/null
    bin=build
fi

echo "== machine"
lscpu | sed -n -E 's/^(Model name|CPU\(s\)|Thread\(s\) per core|Core\(s\) per socket):[[:space:]]*/\1: /p'
echo "Qt $(qtpaths6 --qt-version 2>/dev/null || echo '?'), $(uname -sr)"

work=$(mktemp -d "${TMPDIR:-/tmp}/lumaro-bench.XXXXXX")
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf -- "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "bench.sh: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(tr -dc 0-9 <"$work/display")"
export DISPLAY
# Quiet and alike for all programs measured.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

echo
echo "== start-up and peak memory: sample catalogue, 5000 and 50,000 cameras (20 lenses)"
"$bin/lumaro-bench-startup" --runs "$runs" --catalogue sample/data.txt "$bin/lumaro" "$bin/lumaro-bench-bare-dialog"
for cameras in 5000 50000; do
    echo
    "$bin/lumaro-bench-startup" --runs "$runs" --generate "$cameras" "$bin/lumaro" "$bin/lumaro-bench-bare-dialog"
done
echo
echo "== Calculate to results painted"
"$bin/lumaro-bench-calculate" --runs "$runs" --catalogue sample/data.txt 2>/dev/null
echo
echo "== catalogue loading"
"$bin/lumaro-bench-catalogue"
echo
echo "== lens finder"
"$bin/lumaro-bench-find"
echo
echo "== planner"
"$bin/lumaro-bench-planner" --runs "$runs" --catalogue sample/data.txt 2>/dev/null
