#!/usr/bin/env bash
# check_test_properties.sh CTEST, run in the build folder.
# Reads the tests as CTest holds them and fails when a test program's
# properties did not all arrive: a property lost on the way leaves timing
# tests running beside others, or tests without their locale or time limit,
# and nothing else would say so. It also fails when a test that may not be
# run twice is run through the retry of wall-clock checks
# (tests/support/timing_retry.sh): only a check whose test suite is named
# "...WallClock" measures time; any other test, and a shuffled or repeated
# run, fails the first time it fails. And every test program's run must be
# told that CTest runs it: only a program started by hand may skip.
set -euo pipefail
ctest=${1:-ctest}
json=$("$(dirname "$0")/list_tests.sh" "$ctest")
# The test programs' own tests are those given a toolkit platform.
problems=$(jq -r '
  def prop($n): [.properties[]? | select(.name == $n) | .value][0];
  .tests[]
  | select((prop("ENVIRONMENT") // [] | tostring) | test("QT_QPA_PLATFORM="))
  | . as $t
  | [ (if (prop("ENVIRONMENT_MODIFICATION") // [] | tostring) | test("LC_ALL=set:C.UTF-8") | not
       then "no LC_ALL" else empty end),
      (if prop("TIMEOUT") == null then "no TIMEOUT" else empty end),
      (if ($t.command | tostring | test("/timing_retry[.]sh")) and (prop("RUN_SERIAL") != true)
       then "a timing test not run alone" else empty end),
      (if ($t.command | tostring | test("/timing_retry[.]sh"))
         and (($t.name | test("\\.shuffled$"))
              or ($t.command | tostring | test("--gtest_shuffle|--gtest_repeat")))
       then "a shuffled run retried" else empty end),
      (if ($t.command | tostring | test("/timing_retry[.]sh"))
         and ($t.name | test("^([^/.]+/)?[A-Za-z0-9_]*WallClock[.]") | not)
       then "retried, yet not a wall-clock check" else empty end),
      (if ($t.command | tostring | test("\"TESSARUNE_UNDER_CTEST=1\"") | not)
       then "not told it runs under CTest (it could skip)" else empty end) ]
  | map("  \($t.name): \(.)") | .[]' <<<"$json")
checked=$(jq '[.tests[] | select([.properties[]? | select(.name == "ENVIRONMENT") | .value | tostring | test("QT_QPA_PLATFORM=")] | any)] | length' <<<"$json")
if [[ "$checked" -eq 0 ]]; then
  echo "no test program's test found" >&2
  exit 1
fi
if [[ -n "$problems" ]]; then
  printf 'tests whose properties are wrong:\n%s\n' "$problems" >&2
  exit 1
fi
echo "$checked tests carry their properties"
