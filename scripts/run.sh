#!/usr/bin/env bash
# Installs what is needed, builds Tessarune and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSARUNE_BUILD_TESTS=OFF -DTESSARUNE_BUILD_BENCH=OFF
cmake --build build --target tessarune
exec ./build/app/tessarune "$@"
