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
# The test code is built by one compiler ($TESSARUNE_TEST_CXX, empty for the
# configured one); the other one ($TESSARUNE_TEST_OTHER_CXX, when there is
# one) compiles the same test sources alone too, and an empty source with the
# flags of every test target: code or a flag that only one of the two takes
# fails here rather than in the other compiler's build. The flags meant for
# the test compiler alone ($TESSARUNE_TEST_OWN_FLAGS, words) are left out of
# the other's commands.
#
# Every source alone costs as much as a third of the build, so only the
# sources that can have changed in that respect are compiled: those that
# differ from the branch they will land on ($TESSARUNE_LANDING_BRANCH,
# origin/main by default, else main), changed or not yet committed, and
# those that include a changed header, directly or not. A commit already on
# that branch (CI's clean checkout of it) is measured against its first
# parent: its own change. Without that branch or that parent (a shallow
# clone), or with TESSARUNE_CHECK_ALL_SOURCES=1, every source.
set -euo pipefail
src=$1 build=$2 cmake=$3
shift 3

# The commit the change is measured from; false when there is none.
base_commit() {
  local base="" ref
  for ref in "${TESSARUNE_LANDING_BRANCH:-}" origin/main main; do
    [[ -n "$ref" ]] && base=$(git -C "$src" merge-base HEAD "$ref" 2>/dev/null) && break
  done
  [[ -n "$base" ]] || return 1
  if [[ "$base" == "$(git -C "$src" rev-parse HEAD)" ]]; then
    base=$(git -C "$src" rev-parse -q --verify 'HEAD^1') || return 1
  fi
  echo "$base"
}
# The files to compile alone, relative to the source folder, after the
# commit they are measured from on the first line; false for all.
selected() {
  local base
  base=$(base_commit) || return 1
  git -C "$src" log -1 --format='%h %s' "$base"
  local changed
  changed=$( (git -C "$src" diff --name-only "$base"
    git -C "$src" ls-files --others --exclude-standard) | grep -E '[.](cpp|h)$' | sort -u || true)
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
selection=all
if [[ "${TESSARUNE_CHECK_ALL_SOURCES:-0}" != 1 ]] && files=$(selected); then
  selection=changed
  since=$(head -n 1 <<<"$files")
  files=$(tail -n +2 <<<"$files")
fi
alone=$build/sources_alone
"$cmake" -S "$src" -B "$alone" -G Ninja "$@" -DTESSARUNE_UNITY_BUILD=OFF >"$alone.log" 2>&1 || {
  cat "$alone.log" >&2
  exit 1
}
# One command a line, after what it checks ("own": a source by the compiler
# that builds it; "other": a test source by the other compiler; "flags": the
# empty source with a test target's flags, by the other compiler): the
# compiler's words, without its output and dependency files, syntax only.
# Generated sources (in the build folder) are left out: they are no one's to
# fix. The targets of the tests' folders (their objects go to tests/) are
# compiled by the tests' own compiler, which compile_commands.json does not
# name. The other compiler reads precompiled headers of its own, made in
# the plain build's folder ("pch"): the unity build's are the test
# compiler's.
jq -r --arg src "$src/" --arg alone "$alone/" --arg build "$build/" \
  --arg testcxx "${TESSARUNE_TEST_CXX:-}" --arg other "${TESSARUNE_TEST_OTHER_CXX:-}" \
  --arg empty "$src/cmake/empty.cpp" --arg own "${TESSARUNE_TEST_OWN_FLAGS:-}" '
  def plain: [ foreach .[] as $w ({skip: false, out: null};
        if .skip then {skip: false, out: null}
        elif ($w == "-o" or $w == "-MF" or $w == "-MT") then {skip: true, out: null}
        elif ($w == "-MD" or $w == "-c") then {skip: false, out: null}
        else {skip: false, out: $w}
        end;
        .out) | select(. != null) ];
  def deps_out: [ foreach .[] as $w ({skip: false, out: null};
        if .skip then {skip: false, out: null}
        elif ($w == "-MF" or $w == "-MT") then {skip: true, out: null}
        elif $w == "-MD" then {skip: false, out: null}
        else {skip: false, out: $w}
        end;
        .out) | select(. != null) ];
  def without_include: [ foreach .[] as $w ({skip: false, out: null};
        if .skip then {skip: false, out: null}
        elif $w == "-include" then {skip: true, out: null}
        else {skip: false, out: $w}
        end;
        .out) | select(. != null) ];
  def syntax_only: .[0:1] + ["-fsyntax-only"] + .[1:] | join(" ");
  ($own | split(" ")) as $own_flags
  | def others: [.[] | select(. as $w | $own_flags | index([$w]) | not)];
  (.[] | select($other != "") | select(.file | startswith($alone) and endswith("/cmake_pch.hxx.cxx"))
    | .command | split(" ") | [$other] + (.[1:] | others | deps_out) | "pch " + join(" ")),
  (.[] | select(.file | startswith($src)) | select(.file | startswith($alone) | not)
  | .command | split(" ")
  | (.[index("-o") + 1] | startswith("tests/")) as $test
  | plain
  | if $test then
      ((if $testcxx != "" then [$testcxx] + .[1:] else . end)
        | map(if endswith("cmake_pch.hxx") then sub($alone; $build) else . end)
        | "own " + syntax_only),
      (if $other != "" then
        ([$other] + (.[1:] | others) | "other " + syntax_only),
        ([$other] + (.[1:-1] | without_include | others) + [$empty] | "flags " + syntax_only)
      else empty end)
    else "own " + syntax_only end)' "$alone/compile_commands.json" >"$alone/commands.all"
grep -v '^flags \|^pch ' "$alone/commands.all" >"$alone/commands"
if [[ "$selection" == changed ]]; then
  echo "sources changed since $since, or including a changed header:"
  sed 's/^/  /' <<<"${files:-(none)}"
  awk -v src="$src/" 'NR == FNR { if ($0 != "") keep[src $0] = 1; next } $NF in keep' <(cat <<<"$files") \
    "$alone/commands" >"$alone/commands.selected"
  mv "$alone/commands.selected" "$alone/commands"
fi
count=$(grep -c '^own ' "$alone/commands" || true)
other_count=$(grep -c '^other ' "$alone/commands" || true)
grep '^flags ' "$alone/commands.all" | sort -u >>"$alone/commands" || true
flag_sets=$(grep -c '^flags ' "$alone/commands" || true)
failed=0
# The other compiler's precompiled headers of the test programs, made in
# the plain build's folder before the test sources it compiles read them:
# each test source then costs it a third.
rm -f "$alone"/tests/CMakeFiles/*/cmake_pch.hxx.gch
if ((other_count > 0)); then
  (cd "$alone" && grep '^pch ' commands.all | xargs -r -d '\n' -P "$(nproc)" -n 1 sh -c '
    command=${1#* }
    eval "$command" 2>&1 || echo "FAILED: ${1%% *} ${command%% *} ${command##* }"' sh) >"$alone/output.pch" || failed=1
  if grep -q '^FAILED: ' "$alone/output.pch"; then
    echo "the test programs' precompiled headers do not compile with the other compiler:" >&2
    cat "$alone/output.pch" >&2
    exit 1
  fi
fi
# Each command runs in the plain build's folder, as ninja runs it there.
(cd "$alone" && xargs -r -d '\n' -P "$(nproc)" -n 1 sh -c '
  command=${1#* }
  eval "$command" 2>&1 || echo "FAILED: ${1%% *} ${command%% *} ${command##* }"' sh \
  <commands) >"$alone/output" || failed=1
if grep -q '^FAILED: ' "$alone/output"; then
  echo "sources that do not compile alone (the plain build, without TESSARUNE_UNITY_BUILD), by the" \
    "compiler that builds them (own), the other compiler of the test code (other), or test flags" \
    "that the other compiler refuses (flags, on an empty source):" >&2
  grep -v '^FAILED: ' "$alone/output" >&2 || true
  grep '^FAILED: ' "$alone/output" >&2
  exit 1
fi
((failed == 0)) || { cat "$alone/output" >&2; exit 1; }
echo "$count sources compile alone; $other_count test sources and $flag_sets sets of test flags with the" \
  "other compiler (${TESSARUNE_TEST_OTHER_CXX:-none})"
