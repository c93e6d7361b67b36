#!/usr/bin/env bash
# Installs what is needed, builds Tessarune and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Unity build (README): the sources of a target compiled a few at a time.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARUNE_BUILD_TESTS=OFF -DTESSARUNE_BUILD_BENCH=OFF \
  -DTESSARUNE_UNITY_BUILD=ON
cmake --build build --target tessarune
exec ./build/app/tessarune "$@"
