#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
# Runs every fuzz target for a bounded time: scripts/fuzz.sh SECONDS
# Needs scripts/build.sh fuzz first. Works on a scratch copy of the seed corpus, so the
# committed corpus stays small; a finding is written there and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
run=fuzz/corpus-run
for target in catalogue; do
  binary=build-fuzz/${target}_fuzzer
  if [ ! -x "$binary" ]; then
    echo "fuzz.sh: $binary is missing; run scripts/build.sh fuzz first" >&2
    exit 2
  fi
  rm -rf "$run/$target"
  mkdir -p "$run/$target/corpus" "$run/$target/findings"
  cp fuzz/corpus/* "$run/$target/corpus/"
  echo "== fuzzing $target for ${seconds}s"
  # A few kilobytes reach every path of the reader; a large allocation is a finding.
  dictionary=()
  if [ -f "fuzz/$target.dict" ]; then
    dictionary=(-dict="fuzz/$target.dict")
  fi
  if ! "$binary" "${dictionary[@]}" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=1024 \
       -malloc_limit_mb=64 -print_final_stats=1 -artifact_prefix="$run/$target/findings/" \
       "$run/$target/corpus" 2>"$run/$target/log"; then
    tail -n 60 "$run/$target/log" >&2
    echo "fuzz.sh: $target fuzzer found a problem; the input is in $run/$target/findings/" >&2
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added)' "$run/$target/log" || true
done
