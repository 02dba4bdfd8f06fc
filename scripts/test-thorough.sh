#!/usr/bin/env bash
# The thorough checks that CI runs after scripts/test.sh: every suite built
# and run again under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, then both fuzzers for a short while on a copy of their seeds.
# Any failure, sanitizer report or fuzzer crash fails the command. Arguments
# go to the ctest run (e.g. -E tst_printdialogs).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${TALLYMOOR_BUILD_DIR:-$here/build}"
bash "$here/scripts/install-deps.sh" --thorough
bash "$here/scripts/ci-printer.sh"

# The suites, instrumented, in a build folder of their own.
TALLYMOOR_BUILD_DIR="$build-sanitize" bash "$here/scripts/build.sh" \
    -DTALLYMOOR_BUILD_TESTS=ON -DTALLYMOOR_SANITIZE=ON -DTALLYMOOR_BUILD_BENCH=OFF
(cd "$build-sanitize" && ctest --output-on-failure --timeout 900 \
    --parallel "${TALLYMOOR_TEST_JOBS:-$(nproc)}" "$@")

# The fuzzers, built by clang in a third folder, each for a short while.
CC=clang-14 CXX=clang++-14 cmake -S "$here" -B "$build-fuzz" -G Ninja \
    -DTALLYMOOR_BUILD_FUZZERS=ON -DTALLYMOOR_BUILD_TESTS=OFF -DTALLYMOOR_BUILD_BENCH=OFF >/dev/null
cmake --build "$build-fuzz" --target fuzz_worksheetfile fuzz_picture
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Qt's image readers complain of every broken input; the fuzzers feed nothing else.
export QT_LOGGING_RULES="qt.gui.imageio*=false"
for pair in worksheetfile:fuzz_worksheetfile picture:fuzz_picture; do
  seeds="${pair%%:*}"
  fuzzer="${pair#*:}"
  # Only the first folder is written to; the seeds are a copy, too, so the
  # committed ones stay as they are whatever the fuzzer does.
  mkdir -p "$scratch/$seeds/found"
  cp -r "$here/tests/fuzz/corpus/$seeds" "$scratch/$seeds/seeds"
  echo "Fuzzing with $fuzzer for ${TALLYMOOR_FUZZ_SECONDS:-30} seconds"
  (cd "$scratch/$seeds" && "$build-fuzz/fuzz/$fuzzer" \
      -max_total_time="${TALLYMOOR_FUZZ_SECONDS:-30}" -timeout=20 -rss_limit_mb=2048 \
      -print_final_stats=1 found seeds)
done
