#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test through CTest twice: in the release
# build, and with AddressSanitizer and UndefinedBehaviorSanitizer, where any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
for preset in sanitize release; do
  scripts/build.sh "$preset"
  echo "test: running the suite with CTest (preset '$preset')"
  ctest --preset "$preset"
done
