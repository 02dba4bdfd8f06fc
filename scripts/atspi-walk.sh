#!/usr/bin/env bash
# Walks Tallymoor's windows on the accessibility bus, as a screen reader
# does, under an X server and a session bus of their own:
#   bash scripts/atspi-walk.sh [BUILD_DIR]
# Needs xvfb, dbus, at-spi2-core and python3-pyatspi (Debian's python3:
# pyatspi is not on pip's).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec xvfb-run -a -s "-screen 0 1600x1200x24" dbus-run-session -- \
    sh -c '/usr/libexec/at-spi-bus-launcher --launch-immediately & sleep 1; exec /usr/bin/python3 "$0" "$1"' \
    "$here/scripts/atspi-walk.py" "$build"
