#!/usr/bin/env bash
# test_on_display_output.sh: once the program on_display.sh runs has ended,
# its output is closed for the test runner, which reads it until every
# process holding it has closed it. Each case runs a program that leaves a
# child behind (or not) through on_display.sh with its output on a socket,
# as CTest gives it, or a pipe, reads it to its end as a runner does, and
# checks that the end came in time, the exit status and what was said.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
# The children the programs leave, one file a case, all ended at the end.
stop_children() {
  local pid
  for pid in $(cat "$work"/*.children 2>/dev/null); do kill -KILL "$pid" 2>/dev/null; done
}
trap 'stop_children; rm -rf "$work"' EXIT

# Runs ARGS with its output and errors on one socket (libuv's, as CTest
# makes it) or pipe, reads them until they are closed (at most LIMIT
# seconds), and prints them, then how the run ended.
cat >"$work/runner.py" <<'PY'
import socket, subprocess, sys, time
kind, limit, args = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
start = time.monotonic()
if kind == "socket":
    reader, writer = socket.socketpair()
    process = subprocess.Popen(args, stdout=writer, stderr=writer)
    writer.close()
    reader.settimeout(limit)
    read = lambda: reader.recv(65536)
else:
    process = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    read = lambda: process.stdout.read1(65536)
data, closed = b"", False
while time.monotonic() - start < limit:
    try:
        chunk = read()
    except socket.timeout:
        break
    if not chunk:
        closed = True
        break
    data += chunk
sys.stdout.write(data.decode(errors="replace"))
print("runner: status %d, output %s" % (process.wait(), "closed" if closed else "still open after %g s" % limit))
PY

# shellcheck source=case_verdict.sh
source "$(dirname "$0")/case_verdict.sh"
# name | output | the program (sh; $CHILDREN lists what it leaves) | exit
# status wanted | what the run must say | what it must not
cases=(
  "nothing_left|socket|exit 0|0|output closed|still hold"
  "child_left_holding_the_output|socket|sleep 300 & echo \$! >>\$CHILDREN; exit 0|1|still hold its output.*[0-9]+: sleep 300 .*output closed|^$"
  "child_left_on_a_pipe|pipe|sleep 300 & echo \$! >>\$CHILDREN; exit 0|1|still hold its output.*[0-9]+: sleep 300 .*output closed|^$"
  "failed_program_keeps_its_status|socket|sleep 300 & echo \$! >>\$CHILDREN; exit 3|3|still hold its output.*sleep 300.*output closed|^$"
  "child_deaf_to_sigterm|socket|(trap '' TERM; exec sleep 300) & echo \$! >>\$CHILDREN; exit 0|1|sleep 300 .*did not end within 10 s of SIGTERM; killed.*output closed|^$"
  "child_that_ends_soon_after|socket|sleep 2 & exit 0|0|output closed|still hold"
  "child_with_its_output_elsewhere|socket|sleep 300 >/dev/null 2>&1 & echo \$! >>\$CHILDREN; exit 0|0|output closed|still hold"
)
# The cases run side by side: each waits on on_display.sh's limits.
for c in "${cases[@]}"; do
  IFS='|' read -r name kind program _ <<<"$c"
  CHILDREN=$work/$name.children python3 "$work/runner.py" "$kind" 120 \
    "$here/on_display.sh" --no-window-manager sh -c "$program" >"$work/$name.out" 2>&1 &
done
wait
for c in "${cases[@]}"; do
  IFS='|' read -r name kind program want_status want unwanted <<<"$c"
  output=$(cat "$work/$name.out")
  status=$(sed -n 's/^runner: status \(-\?[0-9]*\),.*/\1/p' <<<"$output")
  problems=()
  [[ "$status" == "$want_status" ]] || problems+=("it exited ${status:-?} (want $want_status)")
  tr '\n' ' ' <<<"$output" | grep -qE "$want" || problems+=("the run does not say: $want")
  ! grep -qE "$unwanted" <<<"$output" || problems+=("the run says: $unwanted")
  for pid in $(cat "$work/$name.children" 2>/dev/null); do
    [[ "$name" == *elsewhere ]] && break
    # Ended: gone, or a zombie its new parent has not waited for yet.
    state=$(awk '{ sub(/.*\) /, ""); print $1 }' "/proc/$pid/stat" 2>/dev/null)
    [[ -z "$state" || "$state" == Z ]] || problems+=("the child $pid still runs")
  done
  verdict "$name" "$output" 20
done
((failures == 0))
