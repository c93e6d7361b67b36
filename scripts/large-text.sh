#!/usr/bin/env bash
# Counts a very large text taken from another program, as a user would, on a
# private X server. At its default size it needs gigabytes of memory: CI
# runs it on a small text only (tests/support/test_on_display_home.sh).
#
#   scripts/large-text.sh MODE [SIZE_BYTES [TRIES [MEMORY_LIMIT_KB]]]
#
# MODE "clipboard": another program (tests/support/selection_owner, which
# makes the text as it sends it) holds the clipboard, and the program counts
# it through Fichier > Compter le contenu du presse-papiers. MODE "drop":
# tests/display/xdnd_source drags a text file onto the standard form's drop
# zone by XDND. Both serve the text in incremental pieces of TESSARUNE_PIECE
# bytes (4 MiB for the clipboard, 1 MiB for a drop by default).
# With TESSARUNE_CLIPBOARD_OWNER=xclip the clipboard is held by xclip instead,
# serving the same text from a file in its own pieces, to compare owners.
# SIZE_BYTES defaults to 2.2 GB, TRIES to 3; with MEMORY_LIMIT_KB the
# program runs under that address-space limit (ulimit -v), to see a text too
# large for the memory it may use. TESSARUNE_BUILD names the build folder of
# the program and its test helpers (build-tests by default), TESSARUNE_APP
# another build of the program alone. Everything runs on a private display
# (tests/support/on_display.sh: an X server on a display number of its own,
# openbox with a home of its own).
#
# For each try it prints the outcome (counted, a message box and its window
# title, or a crash and its signal), whether the window title shows the
# text's start, the time from the menu choice or the drop to the text taken
# (the title changes; for a drop, the source hears XdndFinished saying it
# was accepted) and to the end of the count (the last moment the program
# used the processor, seen within 0.2 s), the longest time its event loop
# took to answer a _NET_WM_PING sent every 20 ms
# meanwhile, and its peak resident memory (VmHWM); then the minimum, median
# and maximum of every try. After a count it saves the results (Ctrl+S) and
# compares the raw total they start with to the characters sent; a total
# beyond 2,147,483,647 cannot be saved, so it is not checked. A message's
# text is not read (the box keeps it to itself), only its window title.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
size=${2:-2200000000}
tries=${3:-3}
limit=${4:-}
case "$mode" in
  clipboard) piece=${TESSARUNE_PIECE:-4194304} ;;
  drop) piece=${TESSARUNE_PIECE:-1048576} ;;
  *) echo "usage: $0 clipboard|drop [SIZE_BYTES [TRIES [MEMORY_LIMIT_KB]]]"; exit 2 ;;
esac
build=${TESSARUNE_BUILD:-build-tests}
app=${TESSARUNE_APP:-$build/app/tessarune}
owner=$build/tests/framework_core/selection_owner
source_program=$build/tests/display/xdnd_source
# shellcheck source=scripts/measure-common.sh
source scripts/measure-common.sh
require_tools Xvfb openbox xdotool wmctrl xwininfo
require_programs "$app" "$owner" "$source_program"
# The rest runs again on a private display, started by the launcher of the
# tests.
if [ -z "${TESSARUNE_LARGE_TEXT_ON_DISPLAY:-}" ]; then
  TESSARUNE_LARGE_TEXT_ON_DISPLAY=1 exec tests/support/on_display.sh scripts/large-text.sh "$@"
fi
start_work

# The text's start, as the title shows it.
if [ "$mode" = drop ]; then
  head -c "$size" < <(yes 'Le vif renard brun saute par-dessus le chien paresseux. 0123456789 éàü') >"$work/text"
  text_start="Le vif renard brun saute par-dessus le chien paresseux."
else
  text_start="café 😀 abcdefghijklmnopqrstuvwxyz"
fi
# The raw total expected: the number of characters of the text.
if [ "$mode" = drop ]; then
  expected=$(LC_ALL=C.UTF-8 wc -m <"$work/text")
else
  # selection_owner's pattern, repeated up to the size.
  printf 'caf\xC3\xA9 \xF0\x9F\x98\x80 abcdefghijklmnopqrstuvwxyz\n' >"$work/pattern"
  pattern_bytes=$(wc -c <"$work/pattern")
  pattern_chars=$(LC_ALL=C.UTF-8 wc -m <"$work/pattern")
  rest=$(head -c $((size % pattern_bytes)) "$work/pattern" | LC_ALL=C.UTF-8 wc -m)
  expected=$(((size / pattern_bytes) * pattern_chars + rest))
  if [ "${TESSARUNE_CLIPBOARD_OWNER:-}" = xclip ]; then
    command -v xclip >/dev/null || { echo "missing: xclip"; exit 2; }
    head -c "$size" < <(yes "$(head -c -1 "$work/pattern")") >"$work/text"
  fi
fi
for figure in taken ended stall peak; do : >"$work/$figure"; done

# The raw total the program holds, read from the results it saves (Fichier >
# Sauvegarder les résultats, Ctrl+S): an archive starts with it, a big-endian
# 32-bit integer. Empty when nothing was saved (a total beyond 32 bits is
# refused with a message).
saved_total() {
  local archive=$work/results$try.vlk
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool key ctrl+s
  for _ in $(seq 50); do [ "$(wmctrl -l | wc -l)" -gt "$windows_before" ] && break; sleep 0.1; done
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 5 "$archive"
  xdotool key Return
  for _ in $(seq 100); do [ -s "$archive" ] && break; sleep 0.1; done
  sleep 0.2
  [ -s "$archive" ] && od -An -t d4 --endian=big -N4 "$archive" | tr -d ' '
}

for try in $(seq "$tries"); do
  # A fresh configuration and a session of its own (another running
  # instance would be handed the start): no results, no question.
  export XDG_CONFIG_HOME="$work/config$try" XDG_RUNTIME_DIR="$work/run$try" HOME="$work/home$try"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
  if [ "$mode" = clipboard ] && [ "${TESSARUNE_CLIPBOARD_OWNER:-}" = xclip ]; then
    xclip -quiet -selection clipboard -i "$work/text" >/dev/null 2>&1 &
    owner_pid=$!
    pids+=("$owner_pid")
    # xclip reads the whole file before it takes the clipboard.
    for _ in $(seq 600); do xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1 && break; sleep 0.1; done
    xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1 || { echo "try $try: xclip did not take the clipboard"; exit 1; }
  elif [ "$mode" = clipboard ]; then
    coproc OWNER { exec "$owner" --size "$size" --chunk "$piece"; }
    owner_pid=$OWNER_PID
    pids+=("$owner_pid")
    read -r ready <&"${OWNER[0]}"
    [ "$ready" = ready ] || { echo "try $try: the owner did not take the clipboard"; exit 1; }
  fi

  start_program "$work/app$try.log"
  windows_before=$(wmctrl -l | wc -l)
  x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')

  # The pinger: the source itself for a drop, a source that only pings for
  # the clipboard. Its log also holds what the drop's source saw.
  log=$work/source$try.log
  if [ "$mode" = drop ]; then
    XDND_SOURCE_PING=1 "$source_program" "$window" $((x + 100)) $((y + 30)) incr "$work/text" "$piece" >"$log" 2>&1 &
    source_pid=$!
    pids+=("$source_pid")
    # Times count from the drop: the source reads its text first.
    until grep -q '^status' "$log" 2>/dev/null; do
      kill -0 "$source_pid" 2>/dev/null || { echo "try $try: the source ended before dropping"; cat "$log"; exit 1; }
      sleep 0.05
    done
    start=$(now)
  else
    "$source_program" "$window" ping >"$log" 2>&1 &
    source_pid=$!
    pids+=("$source_pid")
    # Fichier, then its first item. The menu bar is at the top of the window.
    start=$(now)
    xdotool mousemove $((x + 25)) $((y + 9)) click 1
    sleep 0.3
    xdotool key Down Return
  fi

  outcome="" taken="" title="" busy="" peak=""
  last_ticks=$(cputicks "$app_pid")
  while :; do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid" && status=0 || status=$?
      outcome="crash: ended, status $status$([ "$status" -gt 128 ] && echo " (signal $((status - 128)))")"
      break
    fi
    # Read while it runs: after a crash its status is gone.
    peak=$(awk '/VmHWM/ { printf "%.2f", $2 / 1e6 }' "/proc/$app_pid/status" 2>/dev/null || echo "$peak")
    title=$(xdotool getwindowname "$window" 2>/dev/null || true)
    if [ -z "$taken" ]; then
      if [ "$mode" = drop ]; then
        grep -q '^finished 1' "$log" && taken=$(now)
      elif [ "$title" != "Sans titre" ]; then
        taken=$(now)
      fi
    fi
    if [ "$(wmctrl -l | wc -l)" -gt "$windows_before" ]; then
      # Only its title: the box keeps its text to itself (no copy, no
      # property), and reading it would need an accessibility client.
      outcome="message titled \"$(wmctrl -l | tail -1 | cut -d' ' -f5-)\""
      break
    fi
    sleep 0.2
    # The count has ended when the program has stopped using the processor
    # for 2 s; answering the pings takes a tick now and then.
    ticks=$(cputicks "$app_pid")
    if [ $((ticks - last_ticks)) -gt 2 ] || [ -z "$busy" ]; then busy=$(now); fi
    last_ticks=$ticks
    if [ -n "$taken" ] && [ "$(elapsed "$busy" "$(now)" | tr -d .)" -ge 20 ]; then
      outcome="counted"
      break
    fi
  done
  end=${busy:-$(now)}
  # Both are seen within a poll: a short count may end before the take is seen.
  if [ -n "$taken" ] && awk -v a="$end" -v b="$taken" 'BEGIN { exit !(a < b) }'; then end=$taken; fi
  title=$(xdotool getwindowname "$window" 2>/dev/null || echo "$title")
  peak=$(awk '/VmHWM/ { printf "%.2f", $2 / 1e6 }' "/proc/$app_pid/status" 2>/dev/null || echo "$peak")
  kill "$source_pid" 2>/dev/null || true
  wait "$source_pid" 2>/dev/null || true
  # No answer at all is no figure, not a stall of 0 ms.
  stall=$(awk '/^answer/ { v = $2 } END { if (v != "") print v }' "$log")
  raw="" raw_check=""
  if [ "$outcome" = counted ]; then
    raw=$(saved_total || true)
    if [ -z "$raw" ]; then raw_check="raw total not saved"
    elif [ "$raw" = "$expected" ]; then raw_check="raw total $raw exact"
    else raw_check="raw total $raw, NOT the $expected characters sent"; fi
  fi
  # The title is a space, then the text's first few characters.
  shown=${title# }
  title_check="does NOT show the text's start"
  if [ -n "$shown" ] && [ "${text_start#"$shown"}" != "$text_start" ]; then title_check="shows the text's start"; fi
  finished=""
  [ "$mode" = drop ] && finished="; source told \"$(grep '^finished' "$log" || echo "no XdndFinished")\""
  [ -n "$taken" ] && elapsed "$start" "$taken" >>"$work/taken" && echo >>"$work/taken"
  [ "$outcome" = counted ] && elapsed "$start" "$end" >>"$work/ended" && echo >>"$work/ended"
  [ -n "$stall" ] && echo "$stall" >>"$work/stall"
  [ -n "$peak" ] && echo "$peak" >>"$work/peak"
  echo "try $try: $outcome${raw_check:+; $raw_check}; title \"${title:0:40}\" $title_check$finished;" \
       "text taken after $([ -n "$taken" ] && elapsed "$start" "$taken" || echo -) s;" \
       "count ended after $([ "$outcome" = counted ] && elapsed "$start" "$end" || echo -) s;" \
       "longest event-loop stall ${stall:-? (no ping answered)} ms; peak memory ${peak:-?} GB"
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  if [ "$mode" = clipboard ]; then
    kill "$owner_pid" 2>/dev/null || true
    wait "$owner_pid" 2>/dev/null || true
  fi
done
echo "$mode, $size bytes, every try:"
echo "  text taken (s): $(summary <"$work/taken")"
echo "  count ended (s): $(summary <"$work/ended")"
echo "  longest event-loop stall (ms): $(summary <"$work/stall")"
echo "  peak memory (GB): $(summary <"$work/peak")"
