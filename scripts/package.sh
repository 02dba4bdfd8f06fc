#!/usr/bin/env bash
# Builds Tallymoor and makes its Debian package, build/tallymoor_VERSION_ARCH.deb
# (or in $TALLYMOOR_BUILD_DIR), then checks it with lintian.
# Install it with: apt-get install ./build/tallymoor_*.deb
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${TALLYMOOR_BUILD_DIR:-$here/build}"
bash "$here/scripts/install-deps.sh" --package
bash "$here/scripts/build.sh" "$@"
(cd "$build" && cpack --config CPackConfig.cmake)
rm -rf "$build/_CPack_Packages"
deb="$(ls -t "$build"/tallymoor_*.deb | head -n 1)"
lintian --fail-on error,warning "$deb"
echo "$deb"
