#!/usr/bin/env bash
# check_sources_alone.sh SOURCE_DIR BUILD_DIR CMAKE [CONFIGURE OPTIONS...]
# The unity build (TESSARUNE_UNITY_BUILD) compiles the sources of a target a
# few at a time: a source that leans on what an earlier one of its batch
# included or declared compiles there and fails in the plain build, which
# compiles each source alone. This configures the plain build beside the
# unity one (nothing is built there) and compiles sources alone, syntax
# only, with the plain build's own command; the test programs' precompiled
# headers, the same in both builds, come from the unity build.
#
# Every source alone costs as much as a third of the build, so only the
# sources that can have changed in that respect are compiled: those that
# differ from the branch they will land on ($TESSARUNE_LANDING_BRANCH,
# origin/main by default, else main), changed or not yet committed, and
# those that include a changed header, directly or not. Without that branch,
# or with TESSARUNE_CHECK_ALL_SOURCES=1, every source.
set -euo pipefail
src=$1 build=$2 cmake=$3
shift 3

# The files to compile alone, relative to the source folder; empty for all.
selected() {
  local base="" ref
  for ref in "${TESSARUNE_LANDING_BRANCH:-}" origin/main main; do
    [[ -n "$ref" ]] && base=$(git -C "$src" merge-base HEAD "$ref" 2>/dev/null) && break
  done
  [[ -n "$base" ]] || return 1
  local changed
  changed=$( (git -C "$src" diff --name-only "$base"
    git -C "$src" ls-files --others --exclude-standard) | grep -E '[.](cpp|h)$' | sort -u)
  # The sources and headers that include a changed header, until none is added.
  local all=$changed added=$changed h
  while [[ -n "$added" ]]; do
    local next=""
    for h in $added; do
      [[ "$h" == *.h ]] || continue
      next+=$'\n'$(git -C "$src" grep -l -E "#include \"(.*/)?$(basename "$h")\"" -- '*.cpp' '*.h' || true)
    done
    added=$(comm -13 <(sort -u <<<"$all") <(grep -v '^$' <<<"$next" | sort -u))
    all+=$'\n'$added
  done
  grep '[.]cpp$' <<<"$all" | sort -u || true
}
# The selection comes first: with nothing to compile, the plain build is not
# configured either (under load that alone has taken 40 s).
selection=all
if [[ "${TESSARUNE_CHECK_ALL_SOURCES:-0}" != 1 ]] && files=$(selected); then
  selection=changed
  if [[ -z "$files" ]]; then
    echo "no source differs from the landing branch or includes a header that does: none to compile alone"
    exit 0
  fi
fi
alone=$build/sources_alone
"$cmake" -S "$src" -B "$alone" -G Ninja "$@" -DTESSARUNE_UNITY_BUILD=OFF >"$alone.log" 2>&1 || {
  cat "$alone.log" >&2
  exit 1
}
# One command a line: the compiler's words, without its output and
# dependency files, syntax only. Generated sources (in the build folder) are
# left out: they are no one's to fix. The targets of the tests' folders
# (their objects go to tests/) are compiled by the tests' own compiler when
# they have one ($TESSARUNE_TEST_CXX), which compile_commands.json does not
# name.
jq -r --arg src "$src/" --arg alone "$alone/" --arg build "$build/" \
  --arg testcxx "${TESSARUNE_TEST_CXX:-}" '
  .[] | select(.file | startswith($src)) | select(.file | startswith($alone) | not)
  | .command | split(" ")
  | if $testcxx != "" and (.[index("-o") + 1] | startswith("tests/")) then [$testcxx] + .[1:] else . end
  | [ foreach .[] as $w ({skip: false, out: null};
        if .skip then {skip: false, out: null}
        elif ($w == "-o" or $w == "-MF" or $w == "-MT") then {skip: true, out: null}
        elif ($w == "-MD" or $w == "-c") then {skip: false, out: null}
        else {skip: false, out: ($w | if endswith("cmake_pch.hxx") then sub($alone; $build) else . end)}
        end;
        .out) | select(. != null) ]
  | .[0:1] + ["-fsyntax-only"] + .[1:] | join(" ")' "$alone/compile_commands.json" >"$alone/commands"
if [[ "$selection" == changed ]]; then
  echo "sources changed against the landing branch, or including a changed header:"
  sed 's/^/  /' <<<"$files"
  awk -v src="$src/" 'NR == FNR { keep[src $0] = 1; next } $NF in keep' <(cat <<<"$files") \
    "$alone/commands" >"$alone/commands.selected"
  mv "$alone/commands.selected" "$alone/commands"
fi
count=$(wc -l <"$alone/commands")
failed=0
# Each command runs in the plain build's folder, as ninja runs it there.
(cd "$alone" && xargs -d '\n' -P "$(nproc)" -n 1 sh -c 'eval "$1" 2>&1 || echo "FAILED: ${1##* }"' sh \
  <commands) >"$alone/output" || failed=1
if grep -q '^FAILED: ' "$alone/output"; then
  echo "sources that do not compile alone (the plain build, without TESSARUNE_UNITY_BUILD):" >&2
  grep -v '^FAILED: ' "$alone/output" >&2 || true
  grep '^FAILED: ' "$alone/output" >&2
  exit 1
fi
((failed == 0)) || { cat "$alone/output" >&2; exit 1; }
echo "$count sources compile alone"
