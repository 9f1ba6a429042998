#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
# Runs every benchmark on the release build: scripts/bench.sh [RUNS]
# (LUMARO_BENCH_BUILD=folder measures an existing build folder, configured with
# LUMARO_BENCHMARKS=ON, instead of building build/.)
# Start-up and peak memory against a bare Qt dialog (sample catalogue, 5000 and 50,000
# generated cameras), Calculate to results painted, catalogue loading at 50, 500, 5000 and 50,000
# cameras, the lens finder's text and JSON answers on 5000 and 50,000 cameras with 20 lenses
# and its peak memory on 500,000, and the planner's answer to a change of the task on the
# sample, on the catalogue of 5000 and on one of 50,000 cameras (medians, worst runs and the
# GUI thread's longest step, against the goals). The window benchmarks run on an Xvfb of
# their own. Benchmarks are never part of the tests.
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
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
find_seconds=2
[ "$runs" -ge 30 ] || find_seconds=0
"$bin/lumaro-bench-find" --seconds "$find_seconds"
"$bin/lumaro-bench-find" --seconds "$find_seconds" --cameras 50000
# Peak memory of find on 500,000 cameras against the catalogue's own: the catalogue form
# loads the same file and answers for one pair.
if [ -x /usr/bin/time ]; then
    "$bin/lumaro-bench-find" --write-catalogue "$work/large.txt" --cameras 500000
    peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
    own=$(peak "$bin/lumaro-calc" --catalogue "$work/large.txt")
    echo "find on 500,000 cameras x 20 lenses ($(du -m "$work/large.txt" | cut -f1) MB), peak memory against the catalogue's own ($((own / 1024)) MB):"
    for answer in "--detail 5" "" "--detail 5 --json" "--json"; do
        # shellcheck disable=SC2086 # the options are words
        kb=$(peak "$bin/lumaro-calc" find --width 400 --height 300 --distance 1 $answer --catalogue "$work/large.txt")
        awk -v kb="$kb" -v own="$own" -v a="${answer:-(text, no detail)}" \
            'BEGIN { printf "  %-22s %6.0f MB  %.2f x\n", a, kb / 1024, kb / own }'
    done
    rm -f -- "$work/large.txt"
else
    echo "(no /usr/bin/time: the peak memory on 500,000 cameras is not measured)"
fi
echo
echo "== planner"
"$bin/lumaro-bench-planner" --runs "$runs" --catalogue sample/data.txt 2>/dev/null
