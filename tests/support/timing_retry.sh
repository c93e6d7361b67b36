#!/usr/bin/env bash
# timing_retry.sh LOG PROGRAM ARGS...
# Runs one wall-clock check of a test program and runs it once more when it
# fails: on a shared or virtual machine a single run can be stretched by what
# the host does (page faults, another guest), which the program cannot
# prevent. A regression fails both runs; the first failure's output stays in
# the log above the second run.
#
# Only a plain failure is retried. A run ended by a signal (a crash, an
# abort, a time limit) is a fault, never a slow host: it is reported as it
# came. A shuffled or repeated run is run once: its order is what it tests.
# Every retry is written to stderr and appended to LOG, which scripts/test.sh
# prints after the tests (CTest shows no output of a test that passes).
set -uo pipefail
log=$1
shift
name="$*"
for arg in "$@"; do
  case "$arg" in
    --gtest_list_tests | --gtest_shuffle | --gtest_repeat=*) exec "$@" ;;
    --gtest_filter=*) name=${arg#--gtest_filter=} ;;
  esac
done
"$@"
status=$?
# 0 passed; above 128 a signal ended it (the shell's 128 + signal number).
if ((status == 0 || status > 128)); then
  exit "$status"
fi
echo "timing_retry.sh: RETRY $name: first run failed (exit $status); running it again" >&2
"$@"
second=$?
if ((second == 0)); then
  outcome="passed on its second run"
else
  outcome="failed again (exit $second)"
fi
echo "timing_retry.sh: RETRY $name: $outcome" >&2
echo "$name: first run failed (exit $status), $outcome" >>"$log" ||
  echo "timing_retry.sh: cannot write to $log" >&2
exit "$second"
