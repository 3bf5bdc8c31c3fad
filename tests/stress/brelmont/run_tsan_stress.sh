#!/usr/bin/env bash
# run_tsan_stress.sh <source dir> <tsan build dir> <cc> <cxx>: configures (once) and builds the TSAN
# tree's stress binary with what it loads, then runs it; a ThreadSanitizer report fails the run.
set -euo pipefail
src=$1; dir=$2; cc=$3; cxx=$4
# The sanitizer options of the calling pass are not this build's.
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER="$cc" \
  -DCMAKE_CXX_COMPILER="$cxx" -DTARV_TSAN=ON -DTARV_SANITIZE=OFF -DTARV_FUZZ=OFF -DTARV_BENCH=OFF >/dev/null
cmake --build "$dir" --target brelmont_stress_tests -j "$(nproc)"
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 "$dir/bin/brelmont_stress_tests"
