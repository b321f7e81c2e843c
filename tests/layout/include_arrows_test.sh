#!/usr/bin/env bash
# Checks that every include of a project header points down the layers and that no headers
# include each other in a loop. Usage: include_arrows_test.sh <source root>
set -euo pipefail
cd "$1"

# What each part may include besides itself, lowest parts first.
declare -A allowed=(
  [protocol]=""
  [widgets/focus_frame]=""
  [chart]="protocol widgets/focus_frame"
  [widgets/twips]=""
  [widgets/status_bar]="widgets/twips"
  [widgets/column_box]=""
  [widgets/accessible_name]=""
  [app/settings]="protocol"
  [app/export]="app/settings chart protocol report"
  [app/plan]="app/settings app/export chart protocol widgets/twips widgets/accessible_name"
  [app/window]="app/settings app/plan app/export chart protocol widgets/twips widgets/status_bar widgets/column_box widgets/focus_frame widgets/accessible_name"
  [app]="app/window"
  [report]="protocol chart"
  [cli]="protocol report"
)

part_of() {
  local path=$1 part
  for part in widgets/twips widgets/status_bar widgets/column_box widgets/focus_frame \
    widgets/accessible_name app/settings app/export app/plan app/window; do
    if [[ $path == "$part"/* ]]; then echo "$part"; return; fi
  done
  echo "${path%%/*}"
}

failures=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
while IFS= read -r file; do
  from=$(part_of "$file")
  while IFS= read -r included; do
    [ -f "$included" ] || continue
    echo "$file $included" >>"$edges"
    to=$(part_of "$included")
    if [ "$to" != "$from" ] && [[ " ${allowed[$from]} " != *" $to "* ]]; then
      echo "include-arrows: $file includes $included: $from may not depend on $to"
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  # A header named without its folder would hide which part it comes from.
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
rm -f "$edges.loops"

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "include-arrows: every include points down, no loops"
