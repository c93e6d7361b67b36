#!/usr/bin/env bash
# Another program's long text middle-clicked into the character search field
# of the standard form, as a user pastes the text last selected, on a private
# X server with a window manager (tests/support/on_display.sh). Large texts
# need memory and time, so it is not part of CI.
#
#   scripts/field-paste.sh SIZE_BYTES [TRIES [MEMORY_LIMIT_KB]]
#
# tests/support/selection_owner holds PRIMARY and serves SIZE_BYTES of its
# pattern in incremental pieces of PIECE_BYTES (4 MiB by default); with
# SIZE_BYTES "endless", a text without end. For each try the program starts
# afresh, counts a short dropped text (the search fields take input once
# there are results), and the field is middle-clicked; then, each once the
# program is at rest (or after 5 s), the field is clicked and End, Home and a
# letter are typed, as a person goes on. With MEMORY_LIMIT_KB the program runs under that
# address-space limit (ulimit -v), as on a machine short of memory.
# TESSARUNE_BUILD names the build folder (build-tests by default), for
# instance a build of an earlier version.
#
# For each try it prints whether the program lived, how many characters the
# field holds (copied out through the clipboard), how long after the click
# the field showed them (tests/region_watch looks at the field's pixels
# every 5 ms, as a person's eyes do), how long the program used
# the processor after the click (up to 30 s; "never" at rest), the longest
# time its event loop took to answer a _NET_WM_PING sent every 20 ms (until
# the field showed its characters, from then until the owner's transfer is
# over, as its --ends tells, and the program at rest, and while the keys are
# pressed), and its
# peak resident memory (VmHWM); then the minimum, median and maximum of
# every try.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${TESSARUNE_FIELD_PASTE_DISPLAY:-}" ]; then
  exec env TESSARUNE_FIELD_PASTE_DISPLAY=1 tests/support/on_display.sh "$0" "$@"
fi
size=${1:?usage: $0 SIZE_BYTES [TRIES [MEMORY_LIMIT_KB]]}
tries=${2:-3}
limit=${3:-}
build=${TESSARUNE_BUILD:-build-tests}
app=$build/app/tessarune
owner=$build/tests/framework_core/selection_owner
source_program=$build/tests/display/xdnd_source
watch_program=$build/tests/region_watch
piece=${PIECE_BYTES:-4194304}
# shellcheck source=scripts/measure-common.sh
source scripts/measure-common.sh
require_tools xdotool wmctrl xwininfo xclip
require_programs "$app" "$owner" "$source_program" "$watch_program"
start_work

# Waits until the program has used next to no processor time (answering the
# pings takes a tick now and then) for a second, or has ended, up to $2
# seconds: what a person's action set off is over. Sets `rested` to the
# seconds it took, "never" when the program stayed busy.
settle() {
  local last idle=0 ticks start
  start=$(now)
  last=$(cputicks "$1")
  for _ in $(seq $(($2 * 5))); do
    sleep 0.2
    kill -0 "$1" 2>/dev/null || break
    ticks=$(cputicks "$1")
    if [ $((ticks - last)) -le 2 ]; then idle=$((idle + 1)); else idle=0; fi
    last=$ticks
    if [ "$idle" -ge 5 ]; then
      rested=$(elapsed "$start" "$(now)")
      return 0
    fi
  done
  rested=never
}
printf 'abc' >"$work/short"
for figure in stall drain keys chars peak pasted shown drained; do : >"$work/$figure"; done
lived=0

for try in $(seq "$tries"); do
  # A fresh configuration and a session of its own: no results, no question.
  export XDG_CONFIG_HOME="$work/config$try" XDG_RUNTIME_DIR="$work/run$try" HOME="$work/home$try"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
  owner_log=$work/owner$try.log
  if [ "$size" = endless ]; then text=(--forever); else text=(--size "$size"); fi
  coproc OWNER { exec "$owner" --selection PRIMARY "${text[@]}" --chunk "$piece" --ends "$owner_log"; }
  owner_pid=$OWNER_PID
  pids+=("$owner_pid")
  read -r ready <&"${OWNER[0]}"
  [ "$ready" = ready ] || { echo "try $try: the owner did not take PRIMARY"; exit 1; }

  start_program "$work/app$try.log"
  x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')
  "$source_program" "$window" $((x + 180)) $((y + 300)) whole "$work/short" >/dev/null 2>&1 ||
    { echo "try $try: the short text was not dropped"; exit 1; }
  for _ in $(seq 50); do [ "$(xdotool getwindowname "$window")" != "Sans titre" ] && break; sleep 0.1; done
  sleep 1

  # The pings of each phase go to a log of their own.
  ping() {
    [ -n "${ping_pid:-}" ] && { kill "$ping_pid" 2>/dev/null || true; wait "$ping_pid" 2>/dev/null || true; }
    ping_pid=""
    [ "$1" = stop ] && return
    "$source_program" "$window" ping >"$work/ping$try.$1" 2>&1 &
    ping_pid=$!
    pids+=("$ping_pid")
  }
  longest() { awk '/^answer/ { v = $2 } END { if (v != "") print v }' "$work/ping$try.$1" 2>/dev/null; }
  ping arrival
  sleep 0.3
  # The character search field (54, 580, 25 x 23 in the form, whose 613
  # pixels lie under the menu bar), right of its magnifier.
  h=$(xwininfo -id "$window" | awk '/Height:/ { print $2 }')
  fx=$((x + 76)) fy=$((y + h - 613 + 591))
  xdotool mousemove "$fx" "$fy"
  sleep 0.3
  # The field's inside, within its frame, in the window's coordinates.
  seen=$work/seen$try
  "$watch_program" "$window" 57 $((h - 613 + 583)) 19 17 >"$seen" &
  watch_pid=$!
  pids+=("$watch_pid")
  for _ in $(seq 50); do grep -q ready "$seen" && break; sleep 0.1; done
  grep -q ready "$seen" || { echo "try $try: the field could not be watched"; exit 1; }
  clicked=$(now)
  xdotool click 2
  # Until the field shows its characters (at most 30 s), then the rest of
  # the text until the owner says its transfer is over (at most 120 s) and
  # the program is at rest.
  for _ in $(seq 600); do grep -q changed "$seen" && break; sleep 0.05; done
  ping drain
  drained=""
  for _ in $(seq 2400); do grep -qE '^(over|ended)' "$owner_log" 2>/dev/null && break; sleep 0.05; done
  grep -qE '^(over|ended)' "$owner_log" 2>/dev/null && drained=$(elapsed "$clicked" "$(now)")
  settle "$app_pid" 30
  kill "$watch_pid" 2>/dev/null || true
  wait "$watch_pid" 2>/dev/null || true
  shown=$(awk -v a="$clicked" '/^changed/ { printf "%.3f", $2 - a }' "$seen")
  pasted=$rested
  ping keys
  for keys in "click 1" "key End" "key Home" "type x"; do
    kill -0 "$app_pid" 2>/dev/null || break
    # shellcheck disable=SC2086
    xdotool mousemove "$fx" "$fy" $keys
    settle "$app_pid" 5
  done
  ping stop
  stall=$(longest arrival) drain=$(longest drain) keys=$(longest keys)

  chars="" outcome=""
  if kill -0 "$app_pid" 2>/dev/null; then
    lived=$((lived + 1))
    outcome="lived"
    peak=$(awk '/VmHWM/ { printf "%.3f", $2 / 1e6 }' "/proc/$app_pid/status")
    # The field's text, selected and copied (Edition's select-all and copy).
    xdotool mousemove "$fx" "$fy" key ctrl+a key ctrl+c
    for _ in $(seq 600); do xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1 && break; sleep 0.2; done
    chars=$({ timeout 120 xclip -o -selection clipboard 2>/dev/null || true; } | LC_ALL=C.UTF-8 wc -m)
  else
    wait "$app_pid" && status=0 || status=$?
    outcome="crash: ended, status $status$([ "$status" -gt 128 ] && echo " (signal $((status - 128)))")"
    peak="?"
  fi
  # A crash may come later than the last key (at the copy, at a paint).
  if [ "$outcome" = lived ] && ! kill -0 "$app_pid" 2>/dev/null; then
    wait "$app_pid" && status=0 || status=$?
    outcome="crash after the last key: ended, status $status$([ "$status" -gt 128 ] && echo " (signal $((status - 128)))")"
    lived=$((lived - 1))
  fi
  [ -n "$stall" ] && echo "$stall" >>"$work/stall"
  [ -n "$drain" ] && echo "$drain" >>"$work/drain"
  [ -n "$keys" ] && echo "$keys" >>"$work/keys"
  [ "$peak" != "?" ] && echo "$peak" >>"$work/peak"
  [ -n "$chars" ] && echo "$chars" >>"$work/chars"
  [ "$pasted" != never ] && echo "$pasted" >>"$work/pasted"
  [ -n "$shown" ] && echo "$shown" >>"$work/shown"
  [ -n "$drained" ] && echo "$drained" >>"$work/drained"
  echo "try $try: $outcome; the field holds ${chars:--} characters, shown ${shown:-never (within the wait)} s after the click;" \
       "the owner's transfer over ${drained:-never (within the wait)} s after the click ($(tail -1 "$owner_log" 2>/dev/null));" \
       "at rest again (1 s nearly without the processor) ${pasted} s after the click;" \
       "longest event-loop stall ${stall:-?} ms until the field showed its characters, ${drain:-?} ms from then until at rest," \
       "${keys:-?} ms while the keys were pressed; peak memory ${peak} GB"
  grep -i "bad_alloc\|exception" "$work/app$try.log" | head -3 | sed 's/^/  program said: /' || true
  kill "$app_pid" "$owner_pid" 2>/dev/null || true
  wait "$app_pid" "$owner_pid" 2>/dev/null || true
done
echo "PRIMARY of $size$([ "$size" = endless ] || echo " bytes") in pieces of $piece bytes middle-clicked into the search field${limit:+, under an address-space limit of $limit KiB}, every try:"
echo "  lived: $lived of $tries"
echo "  characters in the field: $(summary <"$work/chars")"
echo "  field showing its characters after the click (s): $(summary <"$work/shown")"
echo "  the owner's transfer over after the click (s): $(summary <"$work/drained")"
echo "  at rest again after the click (s): $(summary <"$work/pasted")"
echo "  longest event-loop stall (ms), until the field showed its characters: $(summary <"$work/stall")"
echo "  longest event-loop stall (ms), from then until the owner's transfer was over and the program at rest: $(summary <"$work/drain")"
echo "  longest event-loop stall (ms), while the keys were pressed: $(summary <"$work/keys")"
echo "  peak memory (GB): $(summary <"$work/peak")"
