#!/usr/bin/env bash
# Runs a test program on a real X display of its own: a private Xvfb server
# on a display number the server picks (-displayfd), with openbox managing
# its windows, so that what a window manager does to windows (frames,
# placement, stacking, focus) is part of the test. Listing the tests needs no
# display and runs the program as it is.
set -euo pipefail

for arg in "$@"; do
  [[ "$arg" == --gtest_list_tests ]] && exec "$@"
done

for tool in Xvfb openbox wmctrl; do
  command -v "$tool" >/dev/null || { echo "on_display.sh: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid="" wm_pid="" test_pid=""
cleanup() {
  [[ -n "$test_pid" ]] && kill "$test_pid" 2>/dev/null
  [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# A test run stopped from outside (ctest's timeout) leaves no server behind.
trap 'exit 143' TERM INT HUP

# The server writes the display number it took to the pipe once it listens.
mkfifo "$work/fd"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/fd" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 number <"$work/fd" || { echo "on_display.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"

# An empty configuration folder: openbox's own defaults, whatever the user has.
XDG_CONFIG_HOME="$work" openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
# wmctrl -m answers once a window manager has taken the screen.
for _ in $(seq 200); do
  wmctrl -m >/dev/null 2>&1 && break
  kill -0 "$wm_pid" 2>/dev/null || { echo "on_display.sh: openbox ended" >&2; cat "$work/openbox.log" >&2; exit 1; }
  sleep 0.05
done
wmctrl -m >/dev/null 2>&1 || { echo "on_display.sh: no window manager came up" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
# In the background, so that a signal reaches the trap at once.
"$@" &
test_pid=$!
status=0
wait "$test_pid" || status=$?
test_pid=""
exit "$status"
