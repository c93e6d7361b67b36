#!/usr/bin/env bash
# Runs a test program that measures how long the event loop waits, and runs
# it once more when it fails: on a shared or virtual machine a single run can
# be stretched by what the host does (page faults, another guest), which the
# program cannot prevent. A regression fails both runs; the first failure's
# output stays in the log above the second run.
for arg in "$@"; do
  [[ "$arg" == --gtest_list_tests ]] && exec "$@"
done
"$@" && exit 0
echo "timing_retry.sh: failed once; running it again" >&2
exec "$@"
