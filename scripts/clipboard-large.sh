#!/usr/bin/env bash
# Counts a very large clipboard text as a user would, on a private X server:
# another program holds the text (tests/support/selection_owner, which makes
# it as it sends it, in pieces of 4 MiB), the program (built in build-tests)
# counts it through Fichier > Compter le contenu du presse-papiers. It needs
# gigabytes of memory, so it is not part of CI.
#
#   scripts/clipboard-large.sh [SIZE_BYTES [TRIES [DISPLAY [MEMORY_LIMIT_KB]]]]
#
# SIZE_BYTES defaults to 2.2 GB, TRIES to 3, DISPLAY to :97; TESSARUNE_APP
# names another build of the program. With
# MEMORY_LIMIT_KB the program runs under that address-space limit (ulimit -v),
# to see a text too large for the memory it may use.
# For each try it prints the outcome (counted, a message and its window
# title, or a crash), the time from the menu choice to the text taken (the
# title shows its first words) and to the end of the count, and the
# program's peak resident memory.
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-2200000000}
tries=${2:-3}
display=${3:-:97}
limit=${4:-}
app=${TESSARUNE_APP:-build-tests/app/tessarune}
owner=${TESSARUNE_OWNER:-build-tests/tests/framework_core/selection_owner}
for tool in Xvfb openbox xdotool wmctrl xwininfo xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install xvfb openbox xdotool wmctrl x11-utils)"; exit 2; }
done
[ -x "$app" ] && [ -x "$owner" ] || { echo "build the program and the tests first: $app, $owner"; exit 2; }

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
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }
cputicks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo -1; }

for try in $(seq "$tries"); do
  # A fresh configuration and a session of its own (another running
  # instance would be handed the start): no results, no question.
  export XDG_CONFIG_HOME="$work/config$try" XDG_RUNTIME_DIR="$work/run$try"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  coproc OWNER { exec "$owner" --size "$size" --chunk 4194304; }
  owner_pid=$OWNER_PID
  pids+=("$owner_pid")
  read -r ready <&"${OWNER[0]}"
  [ "$ready" = ready ] || { echo "try $try: the owner did not take the clipboard"; exit 1; }

  if [ -n "$limit" ]; then
    (ulimit -v "$limit"; exec env QT_QPA_PLATFORM=xcb "$app") >"$work/app$try.log" 2>&1 &
  else
    QT_QPA_PLATFORM=xcb "$app" >"$work/app$try.log" 2>&1 &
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
  windows_before=$(wmctrl -l | wc -l)

  # Fichier, then its first item. The menu bar is at the top of the window.
  x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')
  start=$(now)
  xdotool mousemove $((x + 25)) $((y + 9)) click 1
  sleep 0.3
  xdotool key Down Return

  outcome="" taken="" title=""
  while :; do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid" && status=0 || status=$?
      outcome="ended, status $status$([ "$status" -gt 128 ] && echo " (signal $((status - 128)))")"
      break
    fi
    title=$(xdotool getwindowname "$window" 2>/dev/null || true)
    if [ -z "$taken" ] && [ "$title" != "Sans titre" ]; then taken=$(now); fi
    if [ "$(wmctrl -l | wc -l)" -gt "$windows_before" ]; then
      outcome="message: $(wmctrl -l | tail -1 | cut -d' ' -f5-)"
      break
    fi
    if [ -n "$taken" ]; then
      # The count has ended when the program stops using the processor.
      a=$(cputicks "$app_pid"); sleep 2; b=$(cputicks "$app_pid")
      if [ "$a" = "$b" ]; then outcome="counted"; break; fi
    else
      sleep 0.2
    fi
  done
  end=$(now)
  peak=$(awk '/VmHWM/ { printf "%.2f GB", $2 / 1e6 }' "/proc/$app_pid/status" 2>/dev/null || echo "?")
  echo "try $try: $outcome; title \"${title:0:40}\"; text taken after $([ -n "$taken" ] && elapsed "$start" "$taken" || echo -) s;" \
       "done after $(elapsed "$start" "$end") s (count end seen up to 2 s late); peak memory $peak"
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  kill "$owner_pid" 2>/dev/null || true
  wait "$owner_pid" 2>/dev/null || true
done
