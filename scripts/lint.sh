#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) and cppcheck over the project's own code; any finding fails.
# Uses the compile commands of the release build, building it first when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/compile_commands.json ]; then
  scripts/install-deps.sh
  scripts/build.sh release
fi
# The Windows files have no Linux compile commands; the MinGW build holds them to its warnings.
sources=()
for file in protocol/*.cpp protocol/platform/*.cpp chart/*.cpp report/*.cpp widgets/*/*.cpp app/*.cpp \
  app/*/*.cpp cli/*.cpp; do
  [[ "$file" == *_windows.cpp ]] || sources+=("$file")
done
echo "lint: clang-tidy over ${#sources[@]} files"
printf '%s\n' "${sources[@]}" |
  xargs -P "$(nproc)" -n 1 clang-tidy -p build --quiet 2> >(grep -v 'warnings generated' >&2)
echo "lint: cppcheck"
cppcheck --enable=warning,style,performance,portability --std=c++20 --library=qt --quiet \
  --error-exitcode=1 --inline-suppr -I . protocol chart report widgets app cli
echo "lint: no findings"
