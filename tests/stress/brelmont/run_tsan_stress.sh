#!/usr/bin/env bash
# run_tsan_stress.sh <source dir> <tsan build dir>: configures (once) and builds the TSAN tree's stress
# binary with what it loads (with clang, through scripts/build: the compiler cache serves a new clone's
# tree as it serves the passes), then runs it; a ThreadSanitizer report fails the run.
set -euo pipefail
src=$1; dir=$2
# The sanitizer options of the calling pass are not this build's.
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
"$src/scripts/build" "$dir" clang -DTARV_TSAN=ON -DTARV_SANITIZE=OFF -DTARV_FUZZ=OFF -DTARV_BENCH=OFF \
  -- brelmont_stress_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 "$dir/bin/brelmont_stress_tests"
