#!/bin/sh
# Builds a fuzz target with clang and runs it for a bounded time.
#   fuzz/run.sh [seconds] [target]   (default 600, fuzz_archive; the others:
#   fuzz_list_file, fuzz_prefs_folder)
# The build goes to $TESSARUNE_FUZZ_BUILD (default: build-fuzz beside the
# source tree); crashes are kept in its artifacts folder.
set -eu

seconds=${1:-600}
target=${2:-fuzz_archive}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${TESSARUNE_FUZZ_BUILD:-$(dirname "$source_dir")/build-fuzz}

cmake -S "$source_dir" -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTESSARUNE_FUZZ=ON -DTESSARUNE_BUILD_TESTS=OFF -DTESSARUNE_BUILD_BENCH=OFF >/dev/null
ninja -C "$build_dir" -j"${TESSARUNE_JOBS:-3}" "$target"

corpus="$build_dir/fuzz-corpus/$target"
artifacts="$build_dir/fuzz-artifacts"
mkdir -p "$corpus" "$artifacts"

case "$target" in
fuzz_archive)
  # A few valid archives to start from: the raw total alone; counts for codes 32
  # and 101 with their texts; a code above the table; a two-byte text.
  printf '\000\000\000\011' >"$corpus/raw-total-only"
  printf '\000\000\004\000\000\000\000\040\000\000\000\001\001\040\000\000\000\145\000\000\003\377\001e' \
    >"$corpus/space-and-e"
  printf '\000\000\000\005\000\000\000\101\000\000\000\002\001A\000\001\366\000\000\000\000\003\000' \
    >"$corpus/emoji"
  printf '\000\000\000\001\000\000\000\351\000\000\000\001\002\303\251' >"$corpus/e-acute"
  ;;
fuzz_list_file)
  # An empty list; "!" and U+2026; the last code point.
  : >"$corpus/empty"
  printf '\000\000\000\041\000\000\040\046' >"$corpus/two-codes"
  printf '\000\020\377\377' >"$corpus/last"
  ;;
fuzz_prefs_folder)
  printf 'Ma liste' >"$corpus/name"
  printf 'Liste \303\251t\303\251' >"$corpus/accents"
  ;;
esac

"$build_dir/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
  -artifact_prefix="$artifacts/" "$corpus"
