#!/usr/bin/env bash
# test_display_start_failure.sh CTEST, run in the build folder.
# A test that needs a private X server and cannot start one fails, and says
# why in its output: a skip would leave CTest exiting 0 with nothing tested.
# Each case runs one test exactly as CTest holds it (its command and its
# environment, read from `ctest --show-only=json-v1`, list_tests.sh) with
# Xvfb broken: an Xvfb that exits at once with a message, or none on PATH at
# all. Only a test program started by hand, outside CTest, may skip, and it
# says so; a wall-clock check is not run again, as a slow run would be. The
# scripts that need a display start it the same way, and say why it failed.
set -uo pipefail
ctest=${1:-ctest}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
json=$("$(dirname "$0")/list_tests.sh" "$ctest") || { echo "FAIL: cannot list the tests"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An Xvfb that fails as a server without a screen does.
mkdir "$work/fake"
cat >"$work/fake/Xvfb" <<'EOF'
#!/bin/sh
echo "Fatal server error: fake Xvfb has no screen" >&2
exit 3
EOF
chmod +x "$work/fake/Xvfb"
# Every program on PATH but Xvfb.
mkdir "$work/no_xvfb"
IFS=: read -r -a dirs <<<"$PATH"
for dir in "${dirs[@]}"; do
  [[ -d "$dir" ]] && find "$dir" -maxdepth 1 -mindepth 1 ! -name Xvfb -exec ln -s -t "$work/no_xvfb" {} + 2>/dev/null
done
rm -f "$work/no_xvfb/Xvfb"

# The environment and the command of the first test whose command names
# PROGRAM (a whole shuffled run is left out), NUL-separated, "--" between.
ctest_command() {
  jq -j --arg program "$1" '
    [.tests[] | select((.command | tostring | test("/" + $program + "\"")) and (.name | test("shuffled$") | not))][0]
    | if . == null then empty else
        ([.properties[]? | select(.name == "ENVIRONMENT") | .value[]] + ["LC_ALL=C.UTF-8", "--"] + .command)
        | map(. + "\u0000") | add end' <<<"$json"
}

# shellcheck source=case_verdict.sh
source "$(dirname "$0")/case_verdict.sh"
# name | program | how it is run (ctest: as CTest runs it; hand: the program
# alone; script: a script of scripts/, with this build) | PATH | what its
# output must hold | exit status wanted (fail: not 0)
cases=(
  "clipboard_transfer_xvfb_fails|test_x11_clipboard|ctest|fake|exit status 3.*fake Xvfb has no screen|fail"
  "clipboard_transfer_without_xvfb|test_x11_clipboard|ctest|no_xvfb|Xvfb is missing|fail"
  "wall_clock_transfer_xvfb_fails|test_x11_clipboard_timing|ctest|fake|exit status 3.*fake Xvfb has no screen|fail"
  "quitting_during_intake_xvfb_fails|test_quitting_intake|ctest|fake|exit status 3.*fake Xvfb has no screen|fail"
  "window_manager_xvfb_fails|test_window_manager|ctest|fake|exit status 3.*fake Xvfb has no screen|fail"
  "large_text_script_xvfb_fails|large-text.sh|script|fake|exit status 3.*fake Xvfb has no screen|fail"
  "clipboard_transfer_by_hand_skips|test_x11_clipboard|hand|fake|outside CTest.*exit status 3.*fake Xvfb has no screen.*SKIPPED|0"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name program how path want status_wanted <<<"$case"
  if [[ "$how" == script ]]; then
    parts=("TESSARUNE_BUILD=$PWD" "--" "$source_dir/scripts/$program" clipboard 1000 1)
  else
    mapfile -d '' -t parts < <(ctest_command "$program")
  fi
  if ((${#parts[@]} == 0)); then
    echo "FAIL $name: CTest holds no test of $program"
    failures=$((failures + 1))
    continue
  fi
  environment=() command=()
  seen_separator=false
  for part in "${parts[@]}"; do
    if ! $seen_separator && [[ "$part" == -- ]]; then
      seen_separator=true
    elif $seen_separator; then
      # The retry of a wall-clock check writes to a log of this test's own:
      # the build's log lists the retries of the real runs only.
      if ((${#command[@]})) && [[ "${command[-1]}" == */timing_retry.sh ]]; then
        part=$work/wall_clock_retries.log
      fi
      command+=("$part")
    else
      environment+=("$part")
    fi
  done
  if [[ "$how" == hand ]]; then
    # The program itself with the test's own filter, as a developer runs it.
    program_path=$(printf '%s\n' "${command[@]}" | grep -m1 "/$program\$")
    filter=$(printf '%s\n' "${command[@]}" | grep -m1 '^--gtest_filter=')
    command=("$program_path" "$filter")
    environment=("LC_ALL=C.UTF-8")
  fi
  rm -f "$work/wall_clock_retries.log"
  case "$path" in
    fake) run_path="$work/fake:$PATH" ;;
    no_xvfb) run_path="$work/no_xvfb" ;;
  esac
  output=$(env -u TESSARUNE_UNDER_CTEST -u DISPLAY "${environment[@]}" PATH="$run_path" \
    timeout 60 "${command[@]}" 2>&1)
  status=$?
  problems=()
  if [[ "$status_wanted" == fail ]]; then
    ((status != 0)) || problems+=("it exited 0")
    ! grep -q '\[  SKIPPED \]' <<<"$output" || problems+=("it was skipped (CTest counts that as no failure)")
  elif ((status != status_wanted)); then
    problems+=("it exited $status")
  fi
  ((status != 124)) || problems+=("it ran out of time")
  [[ ! -s "$work/wall_clock_retries.log" ]] || problems+=("it was run again, as a slow run is")
  tr '\n' ' ' <<<"$output" | grep -qE "$want" || problems+=("its output does not say: $want")
  verdict "$name" "$output" 30
done
((failures == 0))
