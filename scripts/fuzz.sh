#!/usr/bin/env bash
# Installs what is missing, builds the libFuzzer target with clang in build-fuzz/ and runs it for
# a bounded time (seconds, default 60) from the seed corpus in fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/install-deps.sh clang libclang-rt-14-dev
echo "fuzz: building build-fuzz/ with clang"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTESSARIN_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined"
cmake --build build-fuzz --target protocol_fuzzer --parallel
mkdir -p build-fuzz/corpus
echo "fuzz: running for ${seconds} s"
build-fuzz/fuzz/protocol_fuzzer -max_total_time="$seconds" -timeout=5 -rss_limit_mb=4096 \
  build-fuzz/corpus fuzz/corpus
