#!/usr/bin/env bash
# skipped_tests.sh RESULTS
# Lists the tests that skipped (GoogleTest's "[  SKIPPED ]"), with the reason
# each gave, from the JUnit record CTest wrote of a run (ctest --output-junit
# RESULTS): CTest counts a skipped test as passed and says nothing of it.
# Fails when the record is missing.
set -euo pipefail
results=$1
if [[ ! -s "$results" ]]; then
  echo "skipped_tests.sh: no record of the run in $results" >&2
  exit 1
fi
# A test's record starts with its <testcase name="..."> line; its output
# follows in <system-out>, its special characters written as entities. A
# CTest test runs a whole test program or one of its tests. GoogleTest writes
# a skip as "FILE:LINE: Skipped", the reason on the lines after it, then
# "[  SKIPPED ] Suite.Case (N ms)": each skipped GoogleTest test is listed,
# named within the CTest test that ran it.
skipped=$(awk '
  /<testcase / {
    name = ""
    if (match($0, / name="[^"]*"/)) name = substr($0, RSTART + 7, RLENGTH - 8)
    reason = ""
    next
  }
  /: Skipped$/ { reason = "-"; next }
  reason == "-" { reason = $0; next }
  /\[  SKIPPED \] [^ ]+ \(/ {
    match($0, /\] [^ ]+ \(/)
    test = substr($0, RSTART + 2, RLENGTH - 4)
    print (test == name ? name : name ": " test) ": " (reason == "" || reason == "-" ? "skipped" : reason)
    reason = ""
  }
' "$results" | sed 's/&quot;/"/g; s/&apos;/'"'"'/g; s/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g')
if [[ -n "$skipped" ]]; then
  echo "Tests that skipped (counted as passed by CTest):"
  while IFS= read -r line; do
    echo "  SKIPPED $line"
  done <<<"$skipped"
else
  echo "No test skipped."
fi
