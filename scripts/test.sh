#!/usr/bin/env bash
# Installs what is missing, then runs every check: a bounded fuzz run (clang), the whole suite
# with AddressSanitizer and UndefinedBehaviorSanitizer, static analysis, and the whole suite in
# the release build, the real-window test under Xvfb included. Any failure or finding stops it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
for preset in fuzz sanitize release; do
  scripts/build.sh "$preset"
  if [ "$preset" = release ]; then
    scripts/lint.sh
  fi
  echo "test: running CTest (preset '$preset')"
  ctest --preset "$preset"
done
