#!/bin/sh
# test_compiler.sh COMPILER CONFIGURED_COMPILER ARGUMENTS...
# The compiler launcher of the test code: runs COMPILER with the arguments
# CMake gave the configured compiler (flags both compilers take).
compiler=$1
shift 2
# A precompiled header is made with "-include cmake_pch.hxx", and clang reads
# an existing cmake_pch.hxx.gch for that include: the one being made again
# (stale, or gcc's) is removed first.
case " $* " in
*" -x c++-header "*)
  output="" previous=""
  for word in "$@"; do
    [ "$previous" = -o ] && output=$word
    previous=$word
  done
  [ -n "$output" ] && rm -f "$output"
  ;;
esac
exec "$compiler" "$@"
