# Shared by the measurement scripts, which source it: the tools and programs
# they need, a work folder removed at the end with every process they
# started, and how figures are taken and summed up.

# Stops the script when a tool is missing.
require_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/deps.sh installs it)"; exit 2; }
  done
}

# Stops the script when a program is not built.
require_programs() {
  for program in "$@"; do
    [ -x "$program" ] || { echo "build the program and its tests first: $program"; exit 2; }
  done
}

# A work folder in $work; the processes added to `pids` are ended with it.
start_work() {
  work=$(mktemp -d)
  pids=()
  trap cleanup EXIT
}
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}

# Starts "$app" for try $try, under the address-space limit $limit (KB)
# when set, its output in the file named; once its main window shows and is
# activated, app_pid and window name them. Stops the script when no window
# shows within 20 s.
start_program() {
  if [ -n "$limit" ]; then
    (ulimit -v "$limit"; exec "$app") >"$1" 2>&1 &
  else
    "$app" >"$1" 2>&1 &
  fi
  app_pid=$!
  pids+=("$app_pid")
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$app_pid" --onlyvisible --name "Sans titre" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "try $try: the program showed no window"; exit 1; }
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  sleep 0.5
}

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }
# The processor time a process has used, in ticks.
cputicks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo -1; }
# The minimum, median and maximum of the numbers read, one a line.
summary() { sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "min %s, median %s, max %s (%d tries)", v[1], (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2, v[NR], NR; else printf "none" }'; }
