#!/usr/bin/env bash
# Configures and builds Tallymoor into build/ (or $TALLYMOOR_BUILD_DIR).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${TALLYMOOR_BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build"
