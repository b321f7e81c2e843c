#!/usr/bin/env bash
# Configures and builds the project into build/ (Release).
set -euo pipefail
cd "$(dirname "$0")/.."
echo "build: configuring and building in build/"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel
