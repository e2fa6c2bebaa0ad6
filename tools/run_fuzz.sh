#!/usr/bin/env bash
# Runs effects_fuzz for a bounded time at both widths: build/fuzz (64-bit) for half of it,
# then build/fuzz32 (32-bit, where a size sum can wrap) for the other half, each on its own
# corpus, which grows from run to run (the 32-bit run also reads the 64-bit corpus). Prints
# how many inputs each ran, or the finding and where its input was saved. First, in a few
# seconds, the checks of the target's focus and counts (tests/fuzz/test_fuzz_focus.py).
#   tools/run_fuzz.sh [SECONDS]   (default 60, split between the widths)
set -u
seconds=${1:-60}
half=$(( (seconds + 1) / 2 ))
status=0
checks=build/fuzz/focus_checks.log
if /usr/bin/python3 -m pytest -q tests/fuzz >"$checks" 2>&1; then
  echo "fuzz: the focus and the counts hold ($(tail -n 1 "$checks"))"
else
  tail -n 40 "$checks"
  echo "fuzz: the focus or the counts failed their checks (log: $checks)"
  status=1
fi
for dir in build/fuzz build/fuzz32; do
  mkdir -p "$dir/corpus" "$dir/findings"
  log=$dir/last_run.log
  if "$dir/tests/fuzz/effects_fuzz" -max_total_time="$half" -print_final_stats=1 \
       -artifact_prefix="$dir/findings/" "$dir/corpus" build/fuzz/corpus >"$log" 2>&1; then
    grep -E '^Done [0-9]+ runs' "$log"
    echo "fuzz ($dir): no finding (log: $log)"
  else
    tail -n 40 "$log"
    echo "fuzz ($dir): finding; its input is under $dir/findings/ (log: $log)"
    status=1
  fi
done
exit $status
