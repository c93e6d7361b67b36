#!/usr/bin/env bash
# test_timing_retry.sh [PROBE]: what timing_retry.sh runs again and what it
# reports. Each case runs a small program through the wrapper and checks how
# many times it ran, the status the wrapper returned, and the retry's line in
# the log. PROBE (wall_clock_probe.cpp), a real wall-clock program, shows the
# status its failures give it and what the wrapper makes of them.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A program that counts its runs in $work/runs and ends its Nth run as told:
# "pass", "slow" (the status of a run that failed on its time limits alone),
# "fail" (any other failure: a wrong result, a child program that crashed, no
# X server) or a signal name.
cat >"$work/prog" <<'EOF'
#!/usr/bin/env bash
runs=$(( $(cat "$WORK/runs" 2>/dev/null || echo 0) + 1 ))
echo "$runs" >"$WORK/runs"
outcomes=($OUTCOMES)
outcome=${outcomes[$((runs - 1))]:-pass}
case "$outcome" in
  pass) exit 0 ;;
  slow) exit 75 ;;
  fail) exit 1 ;;
  *) kill -s "$outcome" $$ ;;
esac
EOF
chmod +x "$work/prog"

failures=0
# name | outcomes of the runs | extra argument | runs expected | status | retry lines in the log
cases=(
  "passes|pass||1|0|0"
  "slow once|slow pass||2|0|1"
  "slow twice|slow slow||2|75|1"
  "slow, then wrong|slow fail||2|1|1"
  "wrong, or a crash the program saw|fail pass||1|1|0"
  "crash|SEGV pass||1|139|0"
  "abort|ABRT pass||1|134|0"
  "killed by the time limit|TERM pass||1|143|0"
  "shuffled|slow pass|--gtest_shuffle|1|75|0"
  "repeated|slow pass|--gtest_repeat=2|1|75|0"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name outcomes extra want_runs want_status want_lines <<<"$c"
  rm -f "$work/runs" "$work/log"
  args=(--gtest_filter=Suite.Case)
  [[ -n "$extra" ]] && args+=("$extra")
  WORK=$work OUTCOMES=$outcomes "$here/timing_retry.sh" "$work/log" "$work/prog" "${args[@]}" 2>"$work/err"
  status=$?
  runs=$(cat "$work/runs")
  lines=$( (grep -c 'Suite.Case: first run too slow' "$work/log" 2>/dev/null) || true)
  lines=${lines:-0}
  if [[ "$runs" != "$want_runs" || "$status" != "$want_status" || "$lines" != "$want_lines" ]]; then
    echo "FAIL $name: runs $runs (want $want_runs), status $status (want $want_status), log lines $lines (want $want_lines)"
    sed 's/^/  stderr: /' "$work/err"
    failures=$((failures + 1))
  elif ((want_lines > 0)) && ! grep -q 'RETRY Suite.Case' "$work/err"; then
    echo "FAIL $name: the retry was not told on stderr"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
done
probe=${1:-}
if [[ -n "$probe" ]]; then
  # test | runs expected | status | retry lines in the log
  probes=(
    "Passes|1|0|0"
    "TooSlow|2|75|1"
    "Wrong|1|1|0"
    "TooSlowAndWrong|1|1|0"
    "ChildCrashed|1|1|0"
  )
  for c in "${probes[@]}"; do
    IFS='|' read -r name want_runs want_status want_lines <<<"$c"
    rm -f "$work/log"
    "$here/timing_retry.sh" "$work/log" "$probe" "--gtest_filter=ProbeWallClock.$name" >"$work/out" 2>"$work/err"
    status=$?
    runs=$(grep -c "^\[ RUN      \] ProbeWallClock.$name\$" "$work/out")
    lines=$( (grep -c "ProbeWallClock.$name: first run too slow" "$work/log" 2>/dev/null) || true)
    lines=${lines:-0}
    if [[ "$runs" != "$want_runs" || "$status" != "$want_status" || "$lines" != "$want_lines" ]]; then
      echo "FAIL probe $name: runs $runs (want $want_runs), status $status (want $want_status), log lines $lines (want $want_lines)"
      sed 's/^/  /' "$work/out" "$work/err"
      failures=$((failures + 1))
    else
      echo "ok   probe $name"
    fi
  done
fi
exit $((failures > 0))
