#!/usr/bin/env bash
# Builds the fiber and quitting tests with AddressSanitizer (and its leak
# checker) in build-asan, then runs them: a count abandoned because the
# program quits must leave nothing behind. Not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSARUNE_BUILD_TESTS=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address -fno-omit-frame-pointer -O1" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address"
cmake --build build-asan -j3 --target quit_during_count test_quitting test_framework_thread
export QT_QPA_PLATFORM=offscreen
build-asan/tests/quitting/test_quitting
build-asan/tests/framework_core/test_framework_thread --gtest_shuffle
