#!/usr/bin/env bash
# Starts the print spooler when it is not running and adds the cups-pdf
# queue "PDF", so that printing tests reach a real printer. Safe to run
# again: a running spooler and an existing queue are left as they are.
set -uo pipefail

if ! command -v cupsd >/dev/null 2>&1 || ! command -v lpadmin >/dev/null 2>&1; then
  echo "ci-printer: CUPS is not installed; printer tests will be skipped" >&2
  exit 0
fi

if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  if [ "$(id -u)" = 0 ]; then
    cupsd
  else
    sudo -n cupsd 2>/dev/null || { echo "ci-printer: cannot start cupsd" >&2; exit 0; }
  fi
  for _ in $(seq 1 50); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
fi

if ! lpstat -p PDF >/dev/null 2>&1; then
  admin=(lpadmin)
  [ "$(id -u)" = 0 ] || admin=(sudo -n lpadmin)
  "${admin[@]}" -p PDF -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd ||
    echo "ci-printer: could not add the PDF queue" >&2
fi
lpstat -p PDF 2>/dev/null || true
exit 0
