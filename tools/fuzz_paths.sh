#!/usr/bin/env bash
# Runs effects_fuzz on one op code of one routine family at a time (VORTELO_FUZZ_FOCUS,
# tests/fuzz/fuzz_focus.h) until every fast kernel set of each focus has been held to the
# portable bytes COUNT times, JOBS processes at once, then prints one table: focus, build,
# set, executions (comparisons on pictures of at least one pixel, summed over the focus's
# processes), findings, seconds (process seconds, summed likewise) and executions a second
# of one process.
#   tools/fuzz_paths.sh [-n COUNT] [-j JOBS] [-b BUILDS] FAMILY:CODE...
#     -n COUNT   executions each set must reach (default 10000000)
#     -j JOBS    processes at once (default 3)
#     -b BUILDS  "fuzz" (64-bit, the default), "fuzz32", or "fuzz fuzz32"
#   e.g. tools/fuzz_paths.sh -n 100000 colour_key:4 palette:10 pixel_effects:5
# Each focus keeps its corpus under build/BUILD/focus/FAMILY_CODE/ (it grows from run to
# run) and this run's logs there; a finding's input goes to its findings/, and the focus
# stops at its first finding. Exit status 1 if anything was found or a focus stopped short.
set -u

usage() {
  sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

count=10000000
parallel=3
builds=fuzz
while getopts n:j:b:h option; do
  case $option in
    n) count=$OPTARG ;;
    j) parallel=$OPTARG ;;
    b) builds=$OPTARG ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
[[ $# -gt 0 && $count =~ ^[1-9][0-9]*$ && $parallel =~ ^[1-9][0-9]*$ ]] || usage

fuzzer_of() { echo "build/$1/tests/fuzz/effects_fuzz"; }  # build
dir_of() { echo "build/$1/focus/${2/:/_}"; }              # build focus

# What a focus's logs add up to, one "name value..." line each: "set SET EXECUTIONS" for
# each set compared, then runs, seconds, findings, and strays (counts of another family
# or code: the focus did not hold).
tally() {  # build focus
  cat "$(dir_of "$1" "$2")"/logs/*.log 2>/dev/null |
    awk -v family="${2%%:*}" -v code="${2#*:}" '
      /^effects_fuzz: .* compared [0-9]+ times$/ {
        if ($2 == family && $4 + 0 == code + 0) { if (!($5 in executions)) order[++sets] = $5; executions[$5] += $7 }
        else strays++
      }
      /^fuzz_paths: status / { if ($3 != 0) findings++; seconds += $5; runs += $7 }
      END {
        for (k = 1; k <= sets; k++) print "set", order[k], executions[order[k]]
        printf "runs %d\nseconds %.1f\nfindings %d\nstrays %d\n", runs, seconds, findings, strays
      }'
}

# The fewest executions of any set of a focus (0 before any), and its runs so far.
least_and_runs() {  # build focus
  tally "$1" "$2" | awk '$1 == "set" { if (least == "" || $3 < least) least = $3 }
                         $1 == "runs" { runs = $2 }
                         END { print (least == "" ? 0 : least), runs }'
}

value_of() { tally "$1" "$2" | awk -v name="$3" '$1 == name { print $2 }'; }  # build focus name

# Every build is there and takes every focus; old logs go, so the counts are this run's.
keys=()
for build in $builds; do
  fuzzer=$(fuzzer_of "$build")
  [[ -x $fuzzer ]] || { echo "fuzz_paths: $fuzzer is missing; build it with: make build-fuzz" >&2; exit 2; }
  for focus in "$@"; do
    [[ $focus == *:* ]] || { echo "fuzz_paths: $focus: give a family and an op code, FAMILY:CODE" >&2; exit 2; }
    if ! refusal=$(VORTELO_FUZZ_FOCUS=$focus "$fuzzer" -runs=1 2>&1 >/dev/null); then
      grep '^effects_fuzz:' <<<"$refusal" >&2
      exit 2
    fi
    dir=$(dir_of "$build" "$focus")
    rm -rf "$dir/logs"
    mkdir -p "$dir/corpus" "$dir/findings" "$dir/logs"
    keys+=("$build $focus")
  done
done

# One process of a focus, in the background; its log ends with its status, seconds and runs.
launch() {  # build focus runs log
  local fuzzer dir
  fuzzer=$(fuzzer_of "$1")
  dir=$(dir_of "$1" "$2")
  (
    trap 'kill "$pid" 2>/dev/null; exit 143' TERM
    start=$(date +%s.%N)
    VORTELO_FUZZ_FOCUS=$2 "$fuzzer" -runs="$3" -artifact_prefix="$dir/findings/" "$dir/corpus" >"$4" 2>&1 &
    pid=$!
    wait "$pid"
    status=$?
    seconds=$(awk -v start="$start" -v end="$(date +%s.%N)" 'BEGIN { printf "%.1f", end - start }')
    echo "fuzz_paths: status $status seconds $seconds runs $3" >>"$4"
  ) &
}

trap 'kill $(jobs -p) 2>/dev/null; wait; exit 130' INT TERM

# Rounds: each focus short of COUNT runs what it still needs, scaled by its executions a
# run so far (inputs with an empty picture compare nothing), split into JOBS processes so
# that one slow focus does not run alone at the end. A focus that gained nothing in a
# round has no fast set here and stops.
declare -A stopped previous
began=$(date +%s)
round=0
while :; do
  round=$((round + 1))
  plan=()
  for key in "${keys[@]}"; do
    [[ -n ${stopped[$key]:-} ]] && continue
    read -r build focus <<<"$key"
    read -r least runs <<<"$(least_and_runs "$build" "$focus")"
    if [[ $(value_of "$build" "$focus" findings) != 0 ]]; then stopped[$key]=finding; continue; fi
    if ((least >= count)); then stopped[$key]=reached; continue; fi
    if ((least == ${previous[$key]:--1})); then stopped[$key]="no fast set compared"; continue; fi
    previous[$key]=$least
    needed=$((count - least))
    ((least > 0)) && needed=$(((needed * runs + least - 1) / least + needed / 100))
    plan+=("$key $needed")
  done
  ((${#plan[@]} > 0)) || break
  for entry in "${plan[@]}"; do
    read -r build focus needed <<<"$entry"
    for ((k = 1; k <= parallel; k++)); do
      while (($(jobs -pr | wc -l) >= parallel)); do wait -n; done
      launch "$build" "$focus" $(((needed + parallel - 1) / parallel)) "$(dir_of "$build" "$focus")/logs/$round-$k.log"
    done
  done
  wait
done

status=0
printf '%-18s %-7s %-5s %12s %9s %9s %11s\n' focus build set executions findings seconds "per second"
for key in "${keys[@]}"; do
  read -r build focus <<<"$key"
  findings=$(value_of "$build" "$focus" findings)
  seconds=$(value_of "$build" "$focus" seconds)
  while read -r _ set executions; do
    printf '%-18s %-7s %-5s %12d %9d %9.1f %11.0f\n' "$focus" "$build" "$set" "$executions" "$findings" "$seconds" \
      "$(awk -v n="$executions" -v s="$seconds" 'BEGIN { print (s > 0 ? n / s : 0) }')"
  done < <(tally "$build" "$focus" | grep '^set ')
  dir=$(dir_of "$build" "$focus")
  if [[ ${stopped[$key]} == finding ]]; then
    echo "  finding: its input is under $dir/findings/; logs: $(grep -L '^fuzz_paths: status 0 ' "$dir"/logs/*.log | tr '\n' ' ')"
    status=1
  elif [[ ${stopped[$key]} != reached ]]; then
    echo "  $focus ($build) stopped short: ${stopped[$key]}"
    status=1
  fi
  strays=$(value_of "$build" "$focus" strays)
  if ((strays > 0)); then
    echo "  $focus ($build): $strays counts of another family or code; the focus did not hold"
    status=1
  fi
done
echo "fuzz_paths: $(($(date +%s) - began)) s on the clock, $parallel processes at once"
exit $status
