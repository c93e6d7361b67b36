#!/usr/bin/env bash
# timing_retry.sh LOG PROGRAM ARGS...
# Runs one wall-clock check of a test program and runs it once more when its
# run was too slow and otherwise right: on a shared or virtual machine a
# single run can be stretched by what the host does (page faults, another
# guest), which the program cannot prevent. A regression fails both runs;
# the first failure's output stays in the log above the second run.
#
# A time limit is the only failure a retry covers. The program tells it by
# its exit status (75, tests/support/WallClock.h): a run that failed on its
# time limits alone. Any other failure is reported as it came, at once: a
# wrong result, a program the test started that crashed, a display that did
# not start, a run ended by a signal (a crash, an abort, a time limit of
# CTest). A shuffled or repeated run is run once: its order is what it tests.
# Every retry is written to stderr and appended to LOG, which scripts/test.sh
# prints after the tests (CTest shows no output of a test that passes).
set -uo pipefail
readonly too_slow=75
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
if ((status != too_slow)); then
  if ((status != 0)); then
    echo "timing_retry.sh: $name failed (exit $status), not on a time limit alone: no retry" >&2
  fi
  exit "$status"
fi
echo "timing_retry.sh: RETRY $name: first run too slow (exit $status); running it again" >&2
"$@"
second=$?
if ((second == 0)); then
  outcome="passed on its second run"
else
  outcome="failed again (exit $second)"
fi
echo "timing_retry.sh: RETRY $name: $outcome" >&2
echo "$name: first run too slow (exit $status), $outcome" >>"$log" ||
  echo "timing_retry.sh: cannot write to $log" >&2
exit "$second"
