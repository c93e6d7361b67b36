#!/usr/bin/env bash
# Counts a very large text dragged from another program, as a user would,
# on a private X server: tests/display/xdnd_source (built in build-tests)
# drags the text onto the standard form's drop zone by XDND and serves it in
# incremental pieces. It needs gigabytes of memory, so it is not part of CI.
#
#   scripts/drop-large.sh [SIZE_BYTES [TRIES [DISPLAY [PIECE_BYTES]]]]
#
# SIZE_BYTES defaults to 2.2 GB, TRIES to 3, DISPLAY to :120, PIECE_BYTES
# (the source's incremental piece) to 1 MiB; TESSARUNE_APP names another
# build of the program.
# For each try it prints the outcome (counted, a message and its window
# title, or a crash), the time from the drop to the text taken (the source
# hears XdndFinished) and to the end of the count, the longest time the
# program's event loop took to answer a ping from the source meanwhile, and
# the program's peak resident memory; then the minimum, median and maximum
# of every try's times.
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-2200000000}
tries=${2:-3}
display=${3:-:120}
piece=${4:-1048576}
app=${TESSARUNE_APP:-build-tests/app/tessarune}
source_program=build-tests/tests/display/xdnd_source
for tool in Xvfb openbox xdotool wmctrl xwininfo xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install xvfb openbox xdotool wmctrl x11-utils)"; exit 2; }
done
[ -x "$app" ] && [ -x "$source_program" ] || { echo "build the program and its tests first: $app, $source_program"; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp 2>/dev/null &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
XDG_CONFIG_HOME="$work" openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }
cputicks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo -1; }
summary() { sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "min %s, median %s, max %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }

head -c "$size" < <(yes 'Le vif renard brun saute par-dessus le chien paresseux. 0123456789 éàü') >"$work/text"
: >"$work/taken" && : >"$work/done"

for try in $(seq "$tries"); do
  # A fresh configuration and a session of its own (another running
  # instance would be handed the start): no results, no question.
  export XDG_CONFIG_HOME="$work/config$try" XDG_RUNTIME_DIR="$work/run$try"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  QT_QPA_PLATFORM=xcb "$app" >"$work/app$try.log" 2>&1 &
  app_pid=$!
  pids+=("$app_pid")
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$app_pid" --onlyvisible --name "Sans titre" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "try $try: the program showed no window"; exit 1; }
  sleep 0.5
  windows_before=$(wmctrl -l | wc -l)
  x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')

  XDND_SOURCE_PING=1 "$source_program" "$window" $((x + 100)) $((y + 30)) incr "$work/text" "$piece" \
    >"$work/source$try.log" 2>&1 &
  source_pid=$!
  pids+=("$source_pid")
  # Times count from the drop: the source reads its text first.
  until grep -q '^status' "$work/source$try.log" 2>/dev/null; do
    kill -0 "$source_pid" 2>/dev/null || { echo "try $try: the source ended before dropping"; cat "$work/source$try.log"; exit 1; }
    sleep 0.05
  done
  start=$(now)

  outcome="" taken="" title=""
  while :; do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid" && status=0 || status=$?
      outcome="ended, status $status$([ "$status" -gt 128 ] && echo " (signal $((status - 128)))")"
      break
    fi
    if [ -z "$taken" ] && grep -q '^finished' "$work/source$try.log"; then taken=$(now); fi
    if [ "$(wmctrl -l | wc -l)" -gt "$windows_before" ]; then
      outcome="message: $(wmctrl -l | tail -1 | cut -d' ' -f5-)"
      break
    fi
    if [ -n "$taken" ]; then
      # The count has ended when the program stops using the processor
      # (answering the pings takes a few ticks).
      a=$(cputicks "$app_pid"); sleep 2; b=$(cputicks "$app_pid")
      if [ $((b - a)) -le 5 ]; then outcome="counted"; break; fi
    else
      sleep 0.2
    fi
  done
  end=$(now)
  title=$(xdotool getwindowname "$window" 2>/dev/null || true)
  peak=$(awk '/VmHWM/ { printf "%.2f GB", $2 / 1e6 }' "/proc/$app_pid/status" 2>/dev/null || echo "?")
  kill "$source_pid" 2>/dev/null || true
  wait "$source_pid" 2>/dev/null || true
  finished=$(grep '^finished' "$work/source$try.log" || echo "no XdndFinished")
  stall=$(awk '/^answer/ { v = $2 } END { print v + 0 }' "$work/source$try.log")
  [ -n "$taken" ] && echo "$(elapsed "$start" "$taken")" >>"$work/taken"
  [ "$outcome" = counted ] && echo "$(elapsed "$start" "$end")" >>"$work/done"
  echo "try $try: $outcome; title \"${title:0:40}\"; source told \"$finished\";" \
       "text taken after $([ -n "$taken" ] && elapsed "$start" "$taken" || echo -) s;" \
       "done after $(elapsed "$start" "$end") s (count end seen up to 2 s late);" \
       "longest event-loop answer ${stall} ms; peak memory $peak"
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
done
echo "text taken (s): $(summary <"$work/taken")"
echo "counted (s): $(summary <"$work/done")"
