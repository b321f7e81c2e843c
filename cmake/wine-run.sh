#!/usr/bin/env bash
# Runs a Windows program under Wine, with no display and no standard input needed. The prefix is
# WINEPREFIX, by default wine-prefix in the current folder (CTest runs tests in the build folder);
# the first run makes it, one process at a time.
set -euo pipefail
export WINEPREFIX="${WINEPREFIX:-$PWD/wine-prefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer dialog: nothing here is .NET or HTML. No menu entries in the
# desktop's own menus for the Start-menu shortcuts an installer makes in the prefix.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=}"
wine=/usr/lib/wine/wine64
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      "$wine" wineboot --init </dev/null >/dev/null 2>&1
      /usr/lib/wine/wineserver64 -w
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec "$wine" "$@"
