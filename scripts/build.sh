#!/usr/bin/env bash
# Configures and builds one preset of CMakePresets.json: release (default), sanitize, fuzz or
# windows (after scripts/windows-sysroot.sh build-windows/sysroot).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
echo "build: configuring and building preset '$preset'"
cmake --preset "$preset"
cmake --build --preset "$preset" --parallel
