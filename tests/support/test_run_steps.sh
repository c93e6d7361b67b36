#!/usr/bin/env bash
# test_run_steps.sh: scripts/test.sh fails when any of its steps failed and
# names each failed step at its end, whatever step failed last. Each case
# runs the script in a copy of its tree where every step (packages,
# configure, build, tests, the list of skipped tests, the run log check) is
# a stand-in that fails as the case says, and checks its status, the steps
# it ran and what its last lines name.
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree/scripts" "$tree/tests/support" "$work/bin"
cp "$source_dir/scripts/test.sh" "$tree/scripts/"
# A stand-in: writes its step's name to $RAN and exits with the status the
# case gives that step ($FAIL: "step=status ...").
stand_in() {
  cat >"$1" <<EOF2
#!/usr/bin/env bash
step=$2
[[ "\$step" == cmake && " \$* " == *" --build "* ]] && step=build
[[ "\$step" == cmake ]] && step=configure
echo "\$step" >>"\$RAN"
for entry in \$FAIL; do
  [[ "\${entry%%=*}" == "\$step" ]] && exit "\${entry#*=}"
done
exit 0
EOF2
  chmod +x "$1"
}
stand_in "$tree/scripts/deps.sh" packages
stand_in "$tree/tests/support/skipped_tests.sh" skipped
stand_in "$tree/tests/support/run_log_complete.sh" log
stand_in "$work/bin/cmake" cmake
stand_in "$work/bin/ctest" tests

# shellcheck source=case_verdict.sh
source "$(dirname "$0")/case_verdict.sh"
# name | failing steps | steps run | exit status wanted | what the last
# lines (after "Every test's output") must name, one step a line
cases=(
  "every_step_passes||packages configure build tests skipped log|0|Every step passed."
  "tests_fail|tests=8|packages configure build tests skipped log|1|Failed steps: tests (exit 8)"
  "tests_fail_and_the_log_is_lost|tests=8 log=1|packages configure build tests skipped log|1|Failed steps: tests (exit 8) run log complete (exit 1)"
  "skipped_list_fails_last_but_one|skipped=1|packages configure build tests skipped log|1|Failed steps: list of skipped tests (exit 1)"
  "build_fails|build=1|packages configure build|1|Failed steps: build (exit 1)"
  "packages_fail|packages=100|packages|1|Failed steps: packages (scripts/deps.sh) (exit 100)"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name fail want_ran want_status want <<<"$c"
  rm -f "$work/ran"
  output=$(cd "$work" && PATH="$work/bin:$PATH" RAN=$work/ran FAIL=$fail bash "$tree/scripts/test.sh" 2>&1)
  status=$?
  ran=$(tr '\n' ' ' <"$work/ran" | sed 's/ $//')
  # The end of the run: what follows the tests' own output.
  last=$(awk '/^Failed steps:|^Every step passed/ { end = 1 } end' <<<"$output" | tr '\n' ' ' | sed 's/  */ /g; s/ $//')
  problems=()
  ((status == want_status)) || problems+=("it exited $status (want $want_status)")
  [[ "$ran" == "$want_ran" ]] || problems+=("it ran: $ran (want $want_ran)")
  [[ "$last" == "$want" ]] || problems+=("its last lines say: $last (want $want)")
  verdict "$name" "$output" 20
done
((failures == 0))
