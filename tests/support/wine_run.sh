#!/usr/bin/env bash
# CTest's cross-compiling emulator: runs one Windows program in the build's private prefix.
# Usage: wine_run.sh PREFIX ARCH PROGRAM [ARGS...]
#
# The program's output goes through a file: Wine's background processes inherit the
# output handles and outlive the program, and would hold a pipe to CTest open.
set -uo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/wine_env.sh" "$1" "$2"
shift 2
output=$(mktemp)
trap 'rm -f "$output"' EXIT
wine "$@" </dev/null >"$output" 2>&1
status=$?
# Once, on a freshly made prefix under heavy load, Wine's loader did not start the program
# at all and handed it to its shell, which failed ("ShellExecuteEx"): the program never
# ran. Such a launch is tried once more; a program that really cannot start fails again.
if [ $status -ne 0 ] && grep -q "ShellExecuteEx" "$output"; then
  wine "$@" </dev/null >"$output" 2>&1
  status=$?
fi
cat "$output"
exit $status
