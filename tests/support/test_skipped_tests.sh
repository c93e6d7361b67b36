#!/usr/bin/env bash
# test_skipped_tests.sh: skipped_tests.sh lists every test that skipped in a
# run's JUnit record, with its reasons, and no other; a missing record fails.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# As CTest writes it: a test that skipped, one that passed, a whole
# program's run in which two skipped.
cat >"$work/results.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="(empty)" tests="3">
	<testcase name="Save/Full.tmpfs" classname="Save/Full.tmpfs" time="0.1" status="run">
		<system-out>[ RUN      ] Save/Full.tmpfs
/src/x.cpp:412: Skipped
no tmpfs can be mounted here
[  SKIPPED ] Save/Full.tmpfs (3 ms)
</system-out>
	</testcase>
	<testcase name="Plain.Passes" classname="Plain.Passes" time="0.1" status="run">
		<system-out>[  PASSED  ] 1 test.
</system-out>
	</testcase>
	<testcase name="test_save.shuffled" classname="test_save.shuffled" time="0.1" status="run">
		<system-out>/src/x.cpp:229: Skipped
no file size limit &quot;here&quot;
[  SKIPPED ] A.B (1 ms)
/src/x.cpp:412: Skipped
no tmpfs can be mounted here
[  SKIPPED ] C.D (1 ms)
</system-out>
	</testcase>
</testsuite>
XML
want='Tests that skipped (counted as passed by CTest):
  SKIPPED Save/Full.tmpfs: no tmpfs can be mounted here
  SKIPPED test_save.shuffled: A.B: no file size limit "here"
  SKIPPED test_save.shuffled: C.D: no tmpfs can be mounted here'
failures=0
got=$("$here/skipped_tests.sh" "$work/results.xml")
if [[ "$got" != "$want" ]]; then
  printf 'FAIL list: got\n%s\nwant\n%s\n' "$got" "$want"
  failures=$((failures + 1))
else
  echo "ok   list"
fi
if "$here/skipped_tests.sh" "$work/missing.xml" 2>/dev/null; then
  echo "FAIL missing record: exited 0"
  failures=$((failures + 1))
else
  echo "ok   missing record"
fi
exit $((failures > 0))
