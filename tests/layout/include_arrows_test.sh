#!/usr/bin/env bash
# Checks that every include of a project header names its folder and that no headers include each
# other in a loop. Which libraries a library may include is the build's to say: each one's
# include root holds only its own folder, so an include of a library it does not link does not
# compile.
# Usage: include_arrows_test.sh <source root>
set -euo pipefail
cd "$1"

failures=0
edges=$(mktemp)
trap 'rm -f "$edges" "$edges.loops"' EXIT
while IFS= read -r file; do
  while IFS= read -r included; do
    if [ -f "$included" ]; then
      echo "$file $included" >>"$edges"
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  # A header named without its folder would hide which library it comes from.
  if grep -q '^#include "[^/"]*\.h"' "$file"; then
    echo "include-arrows: $file includes a project header without its folder"
    failures=$((failures + 1))
  fi
done < <(find protocol chart report widgets app cli \( -name '*.h' -o -name '*.cpp' \) | sort)

if ! tsort "$edges" >/dev/null 2>"$edges.loops"; then
  echo "include-arrows: headers include each other in a loop:"
  cat "$edges.loops"
  failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "include-arrows: every include names its folder, no loops"
