#!/usr/bin/env bash
# run_log_complete.sh RESULTS LOG
# Checks that CTest's log of a run (Testing/Temporary/LastTest.log) holds the
# output of every test the run's JUnit record names (ctest --output-junit
# RESULTS). Any ctest started in the build folder while the run goes on,
# even one that only lists the tests, writes that log anew, and the output
# of every test that passed is then gone.
set -euo pipefail
results=$1 log=$2
for file in "$results" "$log"; do
  if [[ ! -s "$file" ]]; then
    echo "run_log_complete.sh: no $file" >&2
    exit 1
  fi
done
# The record names each test on its <testcase name="..."> line (test names
# are plain words, nothing XML writes otherwise); the log starts each test's
# output with "I/N Test: NAME".
missing=$(comm -23 \
  <(sed -n 's/.*<testcase name="\([^"]*\)".*/\1/p' "$results" | sort -u) \
  <(sed -n 's/^[0-9]*\/[0-9]* Test: //p' "$log" | sort -u))
if [[ -n "$missing" ]]; then
  echo "CTest's log of the run ($log) lost the output of:" >&2
  sed 's/^/  /' <<<"$missing" >&2
  exit 1
fi
