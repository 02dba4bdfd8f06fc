#!/usr/bin/env bash
# Installs what is missing, builds Tallymoor with its tests and runs every
# suite, side by side where they can be (the suites that share the print
# spooler take turns). Any failure fails the command. Arguments go to ctest
# (e.g. -E tst_printdialogs). The sanitizer and fuzzer runs are in
# scripts/test-thorough.sh.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${TALLYMOOR_BUILD_DIR:-$here/build}"
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh" -DTALLYMOOR_BUILD_TESTS=ON
bash "$here/scripts/ci-printer.sh"
(cd "$build" && ctest --output-on-failure --timeout 600 --parallel "${TALLYMOOR_TEST_JOBS:-$(nproc)}" "$@")
