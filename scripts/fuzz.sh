#!/usr/bin/env bash
# Installs what is missing, builds the libFuzzer targets with clang (fuzz preset) and runs each for
# a bounded time in seconds (default 60) from its seed corpus (fuzz/corpus, fuzz/plan_corpus).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/install-deps.sh
cmake --preset fuzz -DTESSARIN_FUZZ_SECONDS="$seconds"
cmake --build --preset fuzz --parallel
ctest --preset fuzz --verbose
