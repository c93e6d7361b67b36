#!/usr/bin/env bash
# test_on_display_home.sh BUILD_FOLDER: a display started for the tests or
# the scripts (X server and window manager) writes nothing into the
# developer's home. Each case runs a command with HOME an empty folder and
# the XDG folders unset, as in a developer's session, and looks at the
# folder afterwards.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: $0 BUILD_FOLDER}
failures=0
# name | what its output must hold | command
cases=(
  "test_display||$here/on_display.sh sh -c 'wmctrl -m >/dev/null && sleep 0.5'"
  # The large-text script on a small text: openbox once wrote its log there.
  "large_text_script|try 1: counted; raw total [0-9]+ exact|TESSARUNE_BUILD='$build' '$here/../../scripts/large-text.sh' clipboard 20000 1"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name want command <<<"$case"
  home=$(mktemp -d)
  output=$(env -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$home" \
    bash -c "$command" 2>&1)
  status=$?
  written=$(find "$home" -mindepth 1)
  rm -rf "$home"
  problems=()
  ((status == 0)) || problems+=("it exited $status")
  [[ -z "$want" ]] || grep -qE "$want" <<<"$output" || problems+=("its output does not say: $want")
  [[ -z "$written" ]] || problems+=("it wrote into the home folder: $(tr '\n' ' ' <<<"$written")")
  if ((${#problems[@]})); then
    echo "FAIL $name: $(IFS=';'; echo "${problems[*]}")"
    sed 's/^/    /' <<<"$output" | tail -n 20
    failures=$((failures + 1))
  else
    echo "ok   $name: nothing written into the home folder"
  fi
done
((failures == 0))
