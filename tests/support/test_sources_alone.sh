#!/usr/bin/env bash
# test_sources_alone.sh: cmake/check_sources_alone.sh fails where it runs,
# CI's clean clone of the commit included. Each case commits a change to a
# small project (two sources compiled in one unity batch, a test folder
# built by another compiler), clones it as CI does (the commit is then
# origin/main itself), and runs the check there, with CI set.
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clangxx=$(command -v clang++) || { echo "FAIL: clang++ is missing (scripts/deps.sh installs it)"; exit 1; }
gxx=$(command -v g++) || { echo "FAIL: g++ is missing (scripts/deps.sh installs it)"; exit 1; }

# The project before the change: each source includes what it uses.
make_project() {
  local tree=$1
  mkdir -p "$tree/cmake" "$tree/tests"
  cp "$source_dir/cmake/empty.cpp" "$tree/cmake/"
  cat >"$tree/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(Fixture CXX)
option(TESSARUNE_UNITY_BUILD "" OFF)
set(CMAKE_UNITY_BUILD ${TESSARUNE_UNITY_BUILD})
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
add_compile_options(-Wall -Werror)
include_directories(${CMAKE_SOURCE_DIR})
add_library(fixture STATIC first.cpp second.cpp)
add_subdirectory(tests)
CMAKE
  printf '%s\n' 'add_library(fixture_tests STATIC check.cpp)' >"$tree/tests/CMakeLists.txt"
  printf '%s\n' '#include <string>' 'std::string First() { return "first"; }' >"$tree/first.cpp"
  printf '%s\n' '#include <string>' 'std::string Second() { return "second"; }' >"$tree/second.cpp"
  printf '%s\n' '#include "names.h"' 'int Check() { return kNames; }' >"$tree/tests/check.cpp"
  printf '%s\n' 'constexpr int kNames = 2;' >"$tree/names.h"
  git -C "$tree" init -q -b main
  git -C "$tree" add -A
  git -C "$tree" -c user.name=t -c user.email=t@t commit -q -m "Fixture"
}

# shellcheck source=case_verdict.sh
source "$(dirname "$0")/case_verdict.sh"
# name | the change, run in the project's folder | whether the unity build
# of the change builds | exit status wanted (fail: not 0) | what the
# check's output must hold | what it must not
cases=(
  "source_that_compiles_alone|sed -i 's/second/Second/' second.cpp|yes|0|1 sources compile alone|FAILED"
  "source_that_leans_on_its_batch|sed -i '/#include/d' second.cpp|yes|fail|FAILED: own .*/second.cpp|FAILED: .*first.cpp"
  "includer_of_a_changed_header|sed -i '1i #include <string>' tests/check.cpp; sed -i 's/kNames = 2/kNames = std::char_traits<char>::length(\"ab\")/' names.h|yes|fail|FAILED: own .*clang[+][+] .*check.cpp|FAILED: .*first.cpp"
  "flag_only_the_test_compiler_takes|sed -i '1i add_compile_options(-Wthread-safety)' tests/CMakeLists.txt|no|fail|FAILED: flags .*g[+][+] .*empty.cpp|FAILED: (own|other)"
  "test_code_only_the_test_compiler_takes|printf '%s\n' 'int Later() { if (__builtin_available(macos 10.9, *)) return 1; return 0; }' >>tests/check.cpp|no|fail|FAILED: other .*g[+][+] .*check.cpp|FAILED: own"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name change builds want_status want unwanted <<<"$c"
  tree=$work/$name/origin clone=$work/$name/clone build=$work/$name/build
  make_project "$tree"
  (cd "$tree" && eval "$change") || { echo "FAIL $name: the change could not be made"; failures=$((failures + 1)); continue; }
  git -C "$tree" add -A
  git -C "$tree" -c user.name=t -c user.email=t@t commit -q -m "Change"
  git clone -q "$tree" "$clone"
  problems=()
  if [[ "$builds" == yes ]]; then
    cmake -S "$clone" -B "$build" -G Ninja -DTESSARUNE_UNITY_BUILD=ON >"$work/$name/build.log" 2>&1 &&
      cmake --build "$build" >>"$work/$name/build.log" 2>&1 ||
      problems+=("the unity build of the change fails: $(tail -n 5 "$work/$name/build.log")")
  else
    mkdir -p "$build"
  fi
  output=$(cd "$clone" && CI=true TESSARUNE_TEST_CXX=$clangxx TESSARUNE_TEST_OTHER_CXX=$gxx \
    "$source_dir/cmake/check_sources_alone.sh" "$clone" "$build" cmake 2>&1)
  status=$?
  if [[ "$want_status" == fail ]]; then
    ((status != 0)) || problems+=("it exited 0")
  elif ((status != want_status)); then
    problems+=("it exited $status")
  fi
  tr '\n' ' ' <<<"$output" | grep -qE "$want" || problems+=("its output does not say: $want")
  ! grep -qE "$unwanted" <<<"$output" || problems+=("its output says: $unwanted")
  verdict "$name" "$output" 30
done
((failures == 0))
