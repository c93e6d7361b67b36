#!/usr/bin/env bash
# Installs what is needed, builds everything in Release (as installed; gcc
# warns differently at -O3) with warnings as errors, and runs every test
# (widget tests on Qt's offscreen platform, display tests on a private X
# server). A test program runs whole in one process, in its order; each GUI
# test program also runs with its tests shuffled (the "<program>.shuffled"
# tests).
#
# The run fails when any of its steps failed, and names each failed step at
# its end: the last lines say what went wrong even when the log above them
# is lost.
set -euo pipefail
cd "$(dirname "$0")/.."
failed=()
# step NAME COMMAND...: runs one step; a failed step is remembered and
# returns its status.
step() {
  local name=$1 status=0
  shift
  "$@" || status=$?
  ((status == 0)) || failed+=("$name (exit $status)")
  return "$status"
}
# Ends the run: fails, naming each failed step, when any failed.
finish() {
  if ((${#failed[@]})); then
    echo "Failed steps:"
    printf '  %s\n' "${failed[@]}"
    exit 1
  fi
  echo "Every step passed."
  exit 0
}
step "packages (scripts/deps.sh)" bash scripts/deps.sh || finish
# Unity build: the sources of a target compiled a few at a time, for the
# build time.
step configure cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARUNE_WERROR=ON \
  -DTESSARUNE_BUILD_TESTS=ON -DTESSARUNE_BUILD_BENCH=ON -DTESSARUNE_UNITY_BUILD=ON || finish
step build cmake --build build-tests || finish
export QT_QPA_PLATFORM=offscreen
# What the run saw is kept: every test's output, passed or not, in
# build-tests/Testing/results.xml (JUnit), and CTest's own
# build-tests/Testing/Temporary/LastTest.log. Wall-clock checks that were too
# slow once and ran again (tests/support/timing_retry.sh) and tests that
# skipped are listed after the tests: CTest counts either as a pass and shows
# no output of a test that passes. A log that lost a test's output (another
# ctest in the build folder writes it anew) fails the run.
retries=build-tests/Testing/wall_clock_retries.log
results=build-tests/Testing/results.xml
rm -f "$retries" "$results"
# Three tests a core: a test on a display spends most of its time waiting
# on its window manager and the programs it drives (a third of a core at
# most), and the wall-clock checks run alone whatever the number.
step tests ctest --test-dir build-tests --output-on-failure -j "$((3 * $(nproc)))" \
  --output-junit "$PWD/$results" --test-output-size-passed 10000000 --test-output-size-failed 10000000 ||
  true
if [[ -s "$retries" ]]; then
  echo "Wall-clock checks run a second time:"
  sed 's/^/  RETRY /' "$retries"
else
  echo "No wall-clock check was run a second time."
fi
step "list of skipped tests" bash tests/support/skipped_tests.sh "$results" || true
step "run log complete" bash tests/support/run_log_complete.sh "$results" \
  build-tests/Testing/Temporary/LastTest.log || true
echo "Every test's output: $results"
finish
