#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
echo "test: running the suite with CTest"
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
