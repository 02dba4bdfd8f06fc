#!/usr/bin/env bash
# Installs what is missing, builds Tallymoor with its tests and runs them all.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh" -DTALLYMOOR_BUILD_TESTS=ON
bash "$here/scripts/ci-printer.sh"
cd "${TALLYMOOR_BUILD_DIR:-$here/build}"
ctest --output-on-failure --timeout 600 "$@"
