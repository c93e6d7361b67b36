#!/usr/bin/env bash
# on_display.sh [--no-window-manager] PROGRAM ARGS...
# on_display.sh [--no-window-manager] --hold
# The one place that starts a private X server, for the tests and the
# scripts: an Xvfb server on a display number it picks (-displayfd, so that
# several run side by side), with openbox managing its windows, so that what
# a window manager does to windows (frames, placement, stacking, focus) is
# part of the test. The server and openbox get a home and XDG folders of
# their own, never the user's.
#
# Given a program, it runs it with DISPLAY naming the server and exits with
# its status. Once the program has ended (and the display with it), no other
# process may hold its output: one still holding it after 30 s is named and
# ended, and the run fails (CTest reads a test's output until every process
# holding it has closed it, and would wait for a leftover child until the
# test's time limit). With --hold, it writes the display's name (":N") on its
# standard output once the display is up, and keeps the display until its
# standard input ends (the program that started it ended, whatever way) or a
# signal comes: for a test program that needs more than one server.
# --no-window-manager leaves openbox out.
#
# When no display can be started, it says why on stderr (Xvfb's own output
# and exit status) and exits 1. Listing the tests needs no display and runs
# the program as it is.
set -euo pipefail

window_manager=true
hold=false
while (($#)); do
  case "$1" in
    --no-window-manager) window_manager=false ;;
    --hold) hold=true ;;
    *) break ;;
  esac
  shift
done
if ! $hold && (($# == 0)); then
  echo "usage: $0 [--no-window-manager] PROGRAM ARGS... | [--no-window-manager] --hold" >&2
  exit 2
fi

for arg in "$@"; do
  [[ "$arg" == --gtest_list_tests ]] && exec "$@"
done

tools=(Xvfb)
$window_manager && tools+=(openbox wmctrl)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "on_display.sh: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid="" wm_pid="" test_pid=""
# The server and the window manager get a home of their own: openbox writes
# its log and session files under the cache and data folders, which must
# never be the developer's.
mkdir -p "$work/home" "$work/cache" "$work/data" "$work/config"
private_home=(HOME="$work/home" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"
  XDG_CONFIG_HOME="$work/config")
# True once process PID has ended, within TENTHS tenths of a second. An
# ended process not yet waited for still answers kill -0 (a zombie), so its
# state is read instead: gone or a zombie, it has ended. The state is the
# word after the command name in /proc/PID/stat, read without starting a
# process (ps reads every process's entry, ten times a second).
ends_within() {
  local tenths=$1 pid=$2 stat state
  for _ in $(seq "$tenths"); do
    { read -r stat </proc/"$pid"/stat; } 2>/dev/null || return 0
    state=${stat##*) }
    [[ "${state%% *}" == Z ]] && return 0
    sleep 0.1
  done
  return 1
}
# Stops process PID (NAME) and waits for it: a process that has not ended
# 10 s after SIGTERM is killed, and named, so that the run ends and says
# what held it.
stop_process() {
  local pid=$1 name=$2
  kill "$pid" 2>/dev/null || return 0
  if ! ends_within 100 "$pid"; then
    echo "on_display.sh: $name did not end within 10 s of SIGTERM; killed" >&2
    kill -KILL "$pid" 2>/dev/null
  fi
  wait "$pid" 2>/dev/null || true
}
# Starts a server and openbox on it; false, with both stopped, when either
# fails. The server writes the display number it took to the pipe once it
# listens; wmctrl -m answers once a window manager has taken the screen.
# Each wait ends on its sign; its limit has room for a loaded machine (a
# server once took over 20 s to listen at a load of 55), far below a
# test's own.
readonly start_limit=120
start_display() {
  rm -f "$work/fd"
  mkfifo "$work/fd"
  # -noreset: a server whose clients come and go (a test connecting and
  # leaving often) does not start afresh each time the last one leaves.
  env "${private_home[@]}" Xvfb -displayfd 3 -noreset -screen 0 1600x1000x24 -nolisten tcp \
    3>"$work/fd" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local number="" read_status=0
  read -r -t "$start_limit" number <"$work/fd" || read_status=$?
  if [[ -z "$number" ]]; then
    if ((read_status > 128)); then
      echo "on_display.sh: Xvfb gave no display number within $start_limit s; its output:" >&2
    else
      # The server closed the pipe with no number: it is ending.
      if ends_within 200 "$xvfb_pid"; then
        local status=0
        wait "$xvfb_pid" || status=$?
        echo "on_display.sh: Xvfb ended with exit status $status before it listened; its output:" >&2
      else
        echo "on_display.sh: Xvfb closed its display pipe without a number; its output:" >&2
      fi
    fi
    sed 's/^/  /' "$work/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$number"
  $window_manager || return 0
  # An empty configuration folder: openbox's own defaults, whatever the user has.
  env "${private_home[@]}" openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  local deadline=$((SECONDS + start_limit))
  while ((SECONDS < deadline)); do
    wmctrl -m >/dev/null 2>&1 && return 0
    kill -0 "$wm_pid" 2>/dev/null || { echo "on_display.sh: openbox ended" >&2; cat "$work/openbox.log" >&2; return 1; }
    sleep 0.05
  done
  echo "on_display.sh: no window manager came up within $start_limit s" >&2
  return 1
}
stop_display() {
  [[ -n "$wm_pid" ]] && stop_process "$wm_pid" openbox
  [[ -n "$xvfb_pid" ]] && stop_process "$xvfb_pid" Xvfb
  wm_pid="" xvfb_pid=""
}
# The processes that hold this script's standard output or error for
# writing when those are a pipe or a socket (as a test runner gives), this
# script and those that started it (which wait for it) left out; one process
# id a line. Run with its standard error elsewhere for good (exec: a
# redirection of a call keeps a copy), so that its own processes hold
# neither.
output_holders() {
  local fd link links=() pattern=() ancestors=" $$ " pid=$PPID
  for fd in 1 2; do
    link=$(readlink "/proc/$$/fd/$fd") || continue
    [[ "$link" == pipe:* || "$link" == socket:* ]] && links+=("$link")
  done
  ((${#links[@]})) || return 0
  # "pipe:[INODE]" as find's pattern: ? for each bracket.
  for link in "${links[@]}"; do
    ((${#pattern[@]})) && pattern+=(-o)
    pattern+=(-lname "${link%%:*}:?${link//[^0-9]/}?")
  done
  while ((pid > 1)); do
    ancestors+="$pid "
    pid=$(awk '/^PPid:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) || break
    [[ -n "$pid" ]] || break
  done
  local entry flags holders=" "
  while read -r entry; do
    pid=${entry#/proc/}
    pid=${pid%%/*}
    [[ "$ancestors" == *" $pid "* || "$holders" == *" $pid "* ]] && continue
    # A pipe's read end (a reader's) has the same name as its write end.
    if [[ "$(readlink "$entry" 2>/dev/null)" == pipe:* ]]; then
      flags=$(awk '/^flags:/ { print $2 }' "/proc/$pid/fdinfo/${entry##*/}" 2>/dev/null) || continue
      [[ -n "$flags" ]] && (((8#$flags & 3) != 0)) || continue
    fi
    holders+="$pid "
  done < <(find /proc/[0-9]*/fd -mindepth 1 -maxdepth 1 \( "${pattern[@]}" \) 2>/dev/null)
  for pid in $holders; do echo "$pid"; done
}
# True when no process holds the output once the program has ended; else
# names those that still do after 30 s (one that is ending, such as a
# service that lost its bus, closes it on its own), ends them, and is false.
end_output_holders() {
  local holders pid deadline=$((SECONDS + 30))
  # Its own processes write their errors elsewhere: they are no holders.
  while holders=$(exec 2>/dev/null; output_holders) && [[ -n "$holders" ]]; do
    ((SECONDS < deadline)) || break
    sleep 0.1
  done
  [[ -z "$holders" ]] && return 0
  echo "on_display.sh: the program has ended, and these processes still hold its output (a test" \
    "runner would wait for them); ending them:" >&2
  for pid in $holders; do
    echo "  $pid: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
  done
  for pid in $holders; do
    kill "$pid" 2>/dev/null
  done
  for pid in $holders; do
    if ! ends_within 100 "$pid"; then
      echo "on_display.sh: $pid did not end within 10 s of SIGTERM; killed" >&2
      kill -KILL "$pid" 2>/dev/null
    fi
  done
  return 1
}
cleanup() {
  [[ -n "$test_pid" ]] && kill "$test_pid" 2>/dev/null
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT
# A test run stopped from outside (ctest's timeout) leaves no server behind.
trap 'exit 143' TERM INT HUP

# Servers start and stop beside each other while tests run in parallel; a
# display number freed by one server can be taken by the next while the first
# still removes its socket, and openbox then cannot connect. Such a start is
# tried again on another display; a test never runs without its display.
started=false
for attempt in 1 2 3; do
  if start_display; then
    started=true
    break
  fi
  stop_display
  ((attempt == 3)) || echo "on_display.sh: display start $attempt failed; trying again" >&2
done
$started || { echo "on_display.sh: no X display could be started" >&2; exit 1; }

if $hold; then
  echo "$DISPLAY"
  # In the background, so that a signal reaches the trap at once.
  # Its own descriptor: a background command's standard input is /dev/null.
  exec 4<&0
  cat <&4 >/dev/null &
  test_pid=$!
  wait "$test_pid" || true
  test_pid=""
  exit 0
fi

export QT_QPA_PLATFORM=xcb
# In the background, so that a signal reaches the trap at once.
"$@" &
test_pid=$!
status=0
wait "$test_pid" || status=$?
test_pid=""
stop_display
end_output_holders || status=$((status == 0 ? 1 : status))
exit "$status"
