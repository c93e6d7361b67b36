#!/usr/bin/env bash
# list_tests.sh CTEST, run in the build folder.
# Prints the tests as CTest holds them (`ctest --show-only=json-v1`), read
# from a copy of the build's test files: CTest run in the build folder
# itself would write its own Testing/Temporary/LastTest.log there, over the
# record of the run these tests take part in.
set -euo pipefail
ctest=${1:-ctest}
build=$PWD
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
# The test files name one another by paths relative to their folder (the
# sub-folders) or absolute (the lists of each test program's tests).
(cd "$build" && find . -name CTestTestfile.cmake -not -path './Testing/*' -print0 |
  xargs -0 -I{} cp --parents {} "$copy")
"$ctest" --test-dir "$copy" --show-only=json-v1
