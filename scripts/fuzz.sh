#!/usr/bin/env bash
# Installs what is missing, builds the libFuzzer target with clang (fuzz preset) and runs it for
# a bounded time in seconds (default 60) from the seed corpus in fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/install-deps.sh
cmake --preset fuzz -DTESSARIN_FUZZ_SECONDS="$seconds"
cmake --build --preset fuzz --parallel
ctest --preset fuzz --verbose
