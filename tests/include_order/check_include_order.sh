#!/usr/bin/env bash
# check_include_order.sh SOURCE_DIR: fails when a file of framework/ includes
# a header of a place above its own. The order of the places is the table of
# the README's "The order of framework/'s folders", read from there so that it
# is written once; a place is a sub-folder of framework/, or a file at its top.
# The includes that must climb are listed below with their reason; one listed
# that no longer occurs fails too, so that the list only shrinks with the code.
set -euo pipefail
src=${1:?usage: check_include_order.sh SOURCE_DIR}
readme=$src/README.md
layer=$src/framework

# Includes that climb, as "including file -> included header" (paths under
# framework/), each group with its reason.
exceptions=(
  # A control is made on its window, lays out and names its siblings through
  # the window's list of controls, and puts its widget in the window's client
  # area; the window holds its controls. The two are one structure.
  "controls/AccessibleNames.cpp -> windows/Window.h"
  "controls/Canvas.cpp -> windows/Window.h"
  "controls/Canvas.cpp -> windows/WindowImpl.h"
  "controls/Control.cpp -> windows/Window.h"
  "controls/Control.cpp -> windows/WindowImpl.h"
  "controls/Label.cpp -> windows/Window.h"
  "controls/Toggles.cpp -> windows/Window.h"
  # The lower folders hand the program's events to the application object
  # (TheApplication()), which owns the menu bar and the run: a chosen item and
  # the enabling pass, a paste given up, the file types a drop or a file
  # chooser takes.
  "menus/Menu.cpp -> run/Application.h"
  "menus/MenuView.cpp -> run/Application.h"
  "controls/Canvas.cpp -> run/Application.h"
  "controls/TextFieldPaste.cpp -> run/Application.h"
  "system/Dialogs.cpp -> run/Application.h"
  # A window asks whether the quit has begun (QuitBegun): no window is built
  # then, and a window's close handler is told.
  "windows/Window.cpp -> run/Run.h"
  "windows/WindowRegistry.cpp -> run/Run.h"
  # The order of names uses Qt's Unicode normalisation, reached through the
  # layer's one conversion of its strings to Qt's (which keeps a leading
  # U+FEFF); that conversion converts text/'s strings, so it stands above.
  "text/TextSort.cpp -> toolkit/QtText.h"
)

# The order: "level place" for each place of the README's table.
declare -A level
in_section=0
while IFS= read -r line; do
  if [[ $line == "### The order of framework/'s folders" ]]; then
    in_section=1
    continue
  fi
  [[ $in_section == 1 && $line == "#"* ]] && break
  [[ $in_section == 1 && $line =~ ^\|\ *([0-9]+)\ *\|([^|]*)\| ]] || continue
  n=${BASH_REMATCH[1]}
  places=${BASH_REMATCH[2]}
  while [[ $places =~ \`([^\`]+)\` ]]; do
    place=${BASH_REMATCH[1]%/}
    level[$place]=$n
    places=${places#*\`"${BASH_REMATCH[1]}"\`}
  done
done <"$readme"
if [[ ${#level[@]} -eq 0 ]]; then
  echo "FAIL: no table of the order found in $readme" >&2
  exit 1
fi

declare -A allowed seen
for e in "${exceptions[@]}"; do allowed[$e]=1; done
failures=0
checked=0
# Every file's place is in the order.
while IFS= read -r -d '' file; do
  rel=${file#"$layer"/}
  from=${rel%%/*}  # its first folder, or the file itself at the top
  if [[ -z ${level[$from]:-} ]]; then
    echo "FAIL: framework/$rel: its place ($from) is not in the README's order of framework/'s folders"
    failures=$((failures + 1))
  fi
done < <(find "$layer" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

# Every include goes down, or sideways within its place.
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  lineno=${rest%%:*}
  text=${rest#*:}
  rel=${file#"$layer"/}
  from=${rel%%/*}
  [[ -n ${level[$from]:-} ]] || continue  # told above
  [[ $text =~ \"([^\"]+)\" ]] || continue
  included=${BASH_REMATCH[1]}
  # The moc's output for a source's own classes.
  [[ $included == *.moc || $included == moc_* ]] && continue
  if [[ $included != framework/* ]]; then
    echo "FAIL: framework/$rel:$lineno includes \"$included\": the layer names its headers from the source root (\"framework/...\")"
    failures=$((failures + 1))
    continue
  fi
  target=${included#framework/}
  to=${target%%/*}
  checked=$((checked + 1))
  if [[ -z ${level[$to]:-} ]]; then
    echo "FAIL: framework/$rel:$lineno includes $included, whose place ($to) is not in the README's order"
    failures=$((failures + 1))
  elif ((level[$to] > level[$from])); then
    if [[ -n ${allowed["$rel -> $target"]:-} ]]; then
      seen["$rel -> $target"]=1
    else
      echo "FAIL: framework/$rel:$lineno includes $included: $to (level ${level[$to]}) stands above $from (level ${level[$from]})"
      failures=$((failures + 1))
    fi
  fi
done < <(grep -rHnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$layer" | sort)

for e in "${exceptions[@]}"; do
  if [[ -z ${seen[$e]:-} ]]; then
    echo "FAIL: the exception \"$e\" no longer occurs: take it out of $(basename "$0")"
    failures=$((failures + 1))
  fi
done
if ((checked == 0)); then
  echo "FAIL: no include of framework/ read under $layer" >&2
  exit 1
fi
if ((failures > 0)); then
  echo "$failures fault(s) against the order of framework/'s folders (README, Layout)"
  exit 1
fi
echo "ok   $checked includes of framework/ keep the order of its ${#level[@]} places (${#exceptions[@]} listed exceptions)"
