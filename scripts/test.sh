#!/usr/bin/env bash
# Installs what is missing, then runs every check: a bounded fuzz run (clang), the whole suite
# with AddressSanitizer and UndefinedBehaviorSanitizer, static analysis, the whole suite in the
# release build, the real-window test under Xvfb included, and the Windows build of the library
# and the command line (MinGW-w64) with its tests under Wine and its output compared with the
# release build's. Any failure or finding stops it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
for preset in fuzz sanitize release windows; do
  if [ "$preset" = windows ]; then
    scripts/windows-sysroot.sh build-windows/sysroot
  fi
  scripts/build.sh "$preset"
  if [ "$preset" = release ]; then
    scripts/lint.sh
  fi
  echo "test: running CTest (preset '$preset')"
  ctest --preset "$preset"
done
