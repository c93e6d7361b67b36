#!/usr/bin/env bash
# test_on_display_home.sh: a display started for the tests (X server and
# window manager) writes nothing into the developer's home. Runs
# on_display.sh with HOME an empty folder and the XDG folders unset, as in a
# developer's session, and looks at the folder afterwards.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
env -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$home" \
  "$here/on_display.sh" sh -c 'wmctrl -m >/dev/null && sleep 0.5' || { echo "FAIL: on_display.sh failed"; exit 1; }
written=$(find "$home" -mindepth 1)
if [[ -n "$written" ]]; then
  echo "FAIL: the display wrote into the home folder:"
  echo "$written"
  exit 1
fi
echo "ok   nothing written into the home folder"
