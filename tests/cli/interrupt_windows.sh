#!/usr/bin/env bash
# Ctrl+C in the middle of a long write by the Windows build, as Wine passes it on from a terminal
# (SIGINT becomes the console's CTRL_C_EVENT): the temporary goes, the earlier file stays, the
# message says so, and the run ends with the console's STATUS_CONTROL_C_EXIT, whose last byte
# (0x3A, 58) is the status Wine gives the shell.
# Usage: interrupt_windows.sh WINDOWS_CLI WORK_FOLDER
set -uo pipefail
windows_cli="$(realpath "$1")"
work="$2"
wine_run="$(cd "$(dirname "$0")/../../cmake" && pwd)/wine-run.sh"
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8
rm -rf "$work"
mkdir -p "$work/folder"
cd "$work/folder" || exit 1
printf 'an earlier export\r\n' >existing.csv

fail() {
  echo "interrupt_windows: FAILED: $*" >&2
  exit 1
}

# Job control, so that the background run takes SIGINT as a foreground one does.
set -m
"$wine_run" "$windows_cli" --cycles 1 --step 0.001 --final 20000 --output existing.csv \
  2>"$work/stderr.txt" </dev/null &
program=$!
for _ in $(seq 3000); do
  temporary="$(find . -name '.existing.csv.*.tmp' -size +0 -print -quit)"
  [ -n "$temporary" ] && break
  sleep 0.01
done
[ -n "$temporary" ] || fail "no temporary appeared"
kill -INT "$program"
wait "$program"
status=$?

[ "$status" -eq 58 ] || fail "exit status $status, not 58 (STATUS_CONTROL_C_EXIT)"
[ "$(tail -n 1 "$work/stderr.txt")" = "tessarin-cli: 已中断，原有文件保持不变" ] ||
  fail "the message: $(cat "$work/stderr.txt")"
[ "$(ls -A)" = existing.csv ] || fail "left in the folder: $(ls -A | tr '\n' ' ')"
[ "$(cat existing.csv)" = $'an earlier export\r' ] || fail "the earlier file changed"
echo "interrupt_windows: the temporary is removed, the earlier file kept (exit $status)"
