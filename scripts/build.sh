#!/usr/bin/env bash
# Configures and builds Tallymoor into build/ (or $TALLYMOOR_BUILD_DIR), its
# libraries' sources compiled in batches (cmake/UnityBuild.cmake).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${TALLYMOOR_BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -G Ninja -DTALLYMOOR_UNITY_BUILD=ON "$@" >/dev/null
cmake --build "$build"
