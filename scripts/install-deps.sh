#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Tallymoor need.
# Options add groups that only some tasks need:
#   --package   lintian, which checks the Debian package (scripts/package.sh)
#   --thorough  that, and clang with libFuzzer for scripts/test-thorough.sh
#   --look      Xvfb, xdotool and ImageMagick, to look at the real window
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools
  qt6-svg-dev qt6-l10n-tools libqt6svg6 libqt6sql6-sqlite libgl1-mesa-dev
  # Qt's own texts (standard buttons, file dialogs) in the translated languages
  qt6-translations-l10n
  # asking the print spooler whether a job arrived
  libcups2-dev
  # fonts and icons the program draws with
  fonts-liberation2 fontconfig adwaita-icon-theme
  # reading-friendly fonts for pupils: Andika (literacy) and OpenDyslexic
  fonts-sil-andika fonts-opendyslexic
  # reading the PDFs the tests print
  poppler-utils
  # the desktop entry and the worksheet file type
  desktop-file-utils shared-mime-info xdg-utils
  # printing to a real queue in tests
  cups cups-client cups-bsd printer-driver-cups-pdf
  # the Debian package (scripts/package.sh): its manual page is written from
  # --help, its dependencies found and the package checked as tst_package does
  python3 dpkg-dev file appstream man-db bash-completion
)
# lintian alone brings some 130 packages: tst_package skips its verdict
# where it is missing, and the thorough checks have it.
PACKAGE_CHECK_PACKAGES=(lintian)
THOROUGH_PACKAGES=(
  "${PACKAGE_CHECK_PACKAGES[@]}"
  # the fuzzers of tests/fuzz
  clang-14 libclang-rt-14-dev
)
LOOK_PACKAGES=(xvfb xauth xdotool imagemagick x11-apps)
for group in "$@"; do
  case "$group" in
    --package) PACKAGES+=("${PACKAGE_CHECK_PACKAGES[@]}") ;;
    --thorough) PACKAGES+=("${THOROUGH_PACKAGES[@]}") ;;
    --look) PACKAGES+=("${LOOK_PACKAGES[@]}") ;;
    *) echo "install-deps.sh: unknown option $group (--package, --thorough, --look)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# Unpacking without a sync per file takes a fresh machine's install from
# minutes to about half; a crash mid-way means installing again, as it
# would anyway.
$SUDO apt-get install -y -qq --no-install-recommends -o Dpkg::Options::=--force-unsafe-io "${missing[@]}"
