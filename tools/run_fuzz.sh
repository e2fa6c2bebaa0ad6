#!/usr/bin/env bash
# Runs effects_fuzz (build/fuzz) for a bounded time on its corpus, which grows from run
# to run. Prints how many inputs ran, or the finding and where its input was saved.
#   tools/run_fuzz.sh [SECONDS]   (default 60)
set -u
seconds=${1:-60}
dir=build/fuzz
mkdir -p "$dir/corpus" "$dir/findings"
log=$dir/last_run.log
if "$dir/tests/fuzz/effects_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
     -artifact_prefix="$dir/findings/" "$dir/corpus" >"$log" 2>&1; then
  grep -E '^Done [0-9]+ runs' "$log"
  echo "fuzz: no finding (log: $log)"
else
  tail -n 40 "$log"
  echo "fuzz: finding; its input is under $dir/findings/ (log: $log)"
  exit 1
fi
