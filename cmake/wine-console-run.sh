#!/usr/bin/env bash
# Runs a Windows program under Wine (cmake/wine-run.sh) in a terminal (script), where Wine gives it
# a console. Listing a GoogleTest program's tests needs none, and Wine's redrawing of a console
# would garble the list, so that runs as any program does.
set -euo pipefail
wine_run="$(cd "$(dirname "$0")" && pwd)/wine-run.sh"
if [[ " $* " == *" --gtest_list_tests "* ]]; then
  exec "$wine_run" "$@"
fi
printf -v command '%q ' "$wine_run" "$@"
exec script --quiet --return --command "$command" /dev/null
