#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (Release) in build-bench/ and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
echo "bench: configuring and building in build-bench/"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DTESSARIN_BENCHMARKS=ON -DBUILD_TESTING=OFF
cmake --build build-bench --parallel
echo "bench: running (offscreen platform for the window)"
cmake --build build-bench --target bench
