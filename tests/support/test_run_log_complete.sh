#!/usr/bin/env bash
# test_run_log_complete.sh: run_log_complete.sh passes a log that holds every
# test of the run's JUnit record, and fails, naming what is lost, a log
# written anew during the run; a missing log or record fails.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# As CTest writes them: the record of a run of two tests, its full log, the
# log a "ctest --show-only" in the build folder left in its place, and a log
# that lost the last test.
cat >"$work/results.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="(empty)" tests="2">
	<testcase name="test_app.shuffled" classname="test_app.shuffled" time="2.1" status="run">
		<system-out>[  PASSED  ] 40 tests.
</system-out>
	</testcase>
	<testcase name="Save/Full.tmpfs" classname="Save/Full.tmpfs" time="0.1" status="run">
		<system-out>[  PASSED  ] 1 test.
</system-out>
	</testcase>
</testsuite>
XML
cat >"$work/full.log" <<'LOG'
Start testing: Dec 15 18:15 UTC
----------------------------------------------------------
1/2 Testing: Save/Full.tmpfs
1/2 Test: Save/Full.tmpfs
Command: "/b/tests/test_save" "--gtest_filter=Save/Full.tmpfs"
Output:
----------------------------------------------------------
[  PASSED  ] 1 test.
<end of output>
Test time =   0.10 sec
----------------------------------------------------------
Test Passed.
2/2 Testing: test_app.shuffled
2/2 Test: test_app.shuffled
Test Passed.
End testing: Dec 15 18:17 UTC
LOG
head -n 12 "$work/full.log" >"$work/cut_short.log"
printf 'Start testing: Dec 15 18:16 UTC\n----------------------------------------------------------\nEnd testing: Dec 15 18:16 UTC\n' >"$work/rewritten.log"
failures=0
# name | record | log | status wanted | error output wanted
while IFS='|' read -r name record log want_status want_error; do
  error=$("$here/run_log_complete.sh" "$work/$record" "$work/$log" 2>&1 >/dev/null)
  status=$?
  if [[ "$status" != "$want_status" || "$error" != $want_error ]]; then
    printf 'FAIL %s: status %s, output\n%s\n' "$name" "$status" "$error"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
done <<'CASES'
complete|results.xml|full.log|0|
rewritten_during_the_run|results.xml|rewritten.log|1|*lost the output of:*Save/Full.tmpfs*test_app.shuffled
one_test_missing|results.xml|cut_short.log|1|*of:?  test_app.shuffled
no_log|results.xml|missing.log|1|*no */missing.log
no_record|missing.xml|full.log|1|*no */missing.xml
CASES
exit $((failures > 0))
