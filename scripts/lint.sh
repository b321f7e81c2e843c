#!/usr/bin/env bash
# Installs what is missing, then runs clang-tidy (.clang-tidy) and cppcheck over the project's own
# code; any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang-tidy cppcheck
echo "lint: building build-lint/ for its compile commands and generated headers"
cmake -S . -B build-lint -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DBUILD_TESTING=OFF
cmake --build build-lint --parallel
sources=(protocol/*.cpp chart/*.cpp app/*.cpp)
echo "lint: clang-tidy"
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 1 clang-tidy -p build-lint --quiet
echo "lint: cppcheck"
cppcheck --enable=warning,style,performance,portability --std=c++20 --library=qt --quiet \
  --error-exitcode=1 --inline-suppr -I protocol -I chart -I app protocol chart app
echo "lint: no findings"
