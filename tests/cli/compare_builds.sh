#!/usr/bin/env bash
# Runs each case of the table below with the Linux build and with the Windows build under Wine,
# each in a fresh folder laid out alike, and compares what they give byte for byte: the exit
# status, standard output, standard error, and every file left in the folder. Then it checks in
# Wine's trace that a long path reaches the system with the \\?\ prefix.
# Usage: compare_builds.sh LINUX_CLI WINDOWS_CLI WORK_FOLDER
set -uo pipefail
linux_cli="$(realpath "$1")"
windows_cli="$(realpath "$2")"
work="$3"
wine_run="$(cd "$(dirname "$0")/../../cmake" && pwd)/wine-run.sh"
# Both builds speak the language of the environment: the same one, Chinese, for each.
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8
rm -rf "$work"
mkdir -p "$work"

plan=$'\xEF\xBB\xBF幅值,循环次数\r\n1,2\r\n2.5,1\r\n'

# Two folders deep enough that a file in them is past the 260 characters of Windows' old limit.
long_folder="$(printf 'd%.0s' {1..150})/$(printf 'e%.0s' {1..120})"

# What a case finds in its folder before it runs: an earlier export, a folder, a plan file, an
# earlier export that may not be written, or the long folders.
lay_out() {
  printf 'an earlier export\r\n' >existing.csv
  mkdir folder
  mkdir -p "$long_folder"
  printf '%s' "$plan" >方案.csv
  printf 'kept\r\n' >read-only.csv
  chmod a-w read-only.csv
}

# One run: the status, then the bytes of each output and of every file, in a file per folder.
run_in() {
  local folder="$1" pipeline="$2"
  shift 2
  mkdir -p "$folder" && (
    cd "$folder" && lay_out
    if [ "$pipeline" = pipe ]; then
      "$@" 2>stderr.txt | head -1 >stdout.txt
      echo "${PIPESTATUS[0]}" >status.txt
    else
      "$@" >stdout.txt 2>stderr.txt </dev/null
      echo "$?" >status.txt
    fi
    chmod -R u+w .
  )
}

passed=0
failed=0
# compare NAME [pipe] -- ARGUMENTS...
compare() {
  local name="$1" pipeline=file
  shift
  if [ "${1:-}" = pipe ]; then
    pipeline=pipe
    shift
  fi
  run_in "$work/$name/linux" "$pipeline" "$linux_cli" "$@"
  run_in "$work/$name/windows" "$pipeline" "$wine_run" "$windows_cli" "$@"
  local status
  status="$(cat "$work/$name/windows/status.txt")"
  # Root may write a read-only file on Linux; Windows refuses it whoever runs it.
  if [ "$name" = read-only-target ] && [ "$(id -u)" -eq 0 ]; then
    if [ "$status" = 3 ] && grep -q 'read-only.csv' "$work/$name/windows/stderr.txt" &&
      [ "$(cat "$work/$name/windows/read-only.csv")" = $'kept\r' ]; then
      echo "compare: $name: Windows refuses it (exit 3) and keeps the file; not compared, as root"
      passed=$((passed + 1))
    else
      echo "compare: $name: FAILED: Windows exit $status" >&2
      failed=$((failed + 1))
    fi
    return
  fi
  if diff -r "$work/$name/linux" "$work/$name/windows" >"$work/$name/difference.txt"; then
    echo "compare: $name: the same (exit $status)"
    passed=$((passed + 1))
  else
    echo "compare: $name: FAILED, the builds differ:" >&2
    head -20 "$work/$name/difference.txt" >&2
    failed=$((failed + 1))
  fi
}

compare csv-to-standard-output
compare csv-to-file --output out.csv
compare comma-decimal-to-standard-output --format csv-comma-decimal --time rate:3
compare comma-decimal-to-file --format csv-comma-decimal --output out.csv
compare tsv-to-standard-output --format tsv --zero 否
compare tsv-to-file --format tsv --header --output out.tsv --time period:2.5
compare opensees --format opensees --output 加载 --ladder geometric --first 1 --ratio 2 --final 8
compare replaces-an-existing-file --cycles 3 --output existing.csv
compare chinese-output-path --output 加载制度.csv --zero 否
compare chinese-plan-file-name --plan 方案.csv --zero 否 --output 方案输出.csv
compare preset --preset fema461 --reference 10 --first 1
compare closed-pipe pipe --cycles 16383 --step 1 --final 1 --zero 否 --format tsv
compare missing-folder --output missing/out.csv
compare folder-as-target --output folder
compare file-as-folder --output existing.csv/out.csv
compare read-only-target --output read-only.csv
compare missing-plan-file --plan 没有.csv
compare plan-file-is-a-folder --plan folder
compare bad-option --cycle 3
compare bad-zero --zero 也许
# The message language as each system's environment gives it.
LANG=en_US.UTF-8 compare english-messages --zero maybe
compare bad-number --step abc --output existing.csv
compare too-many-rows --step 0.000001 --output existing.csv
compare help --help
compare sampled-sine --time rate:20 --shape sine --sample-rate 50 --format values
compare stepped-opensees --max-step 0.3 --format opensees --output steps
compare summary --time period:4 --shape sine --sample-interval 0.01 --summary
compare interval-decimals --time rate:1 --sample-rate 1024
compare long-output-path --output "$long_folder/out.csv" --zero 否

# Wine takes a long path with or without the \\?\ prefix, so its trace of the calls is what
# shows that the temporary is made and moved onto the target with it, as Windows needs where long
# paths are not enabled.
trace="$work/long-path-trace"
mkdir -p "$trace" && (
  cd "$trace" && lay_out
  WINEDEBUG=trace+file "$wine_run" "$windows_cli" --output "$long_folder/out.csv" \
    >/dev/null 2>trace.txt </dev/null
)
prefixed='L"\\\\\\\\?\\\\[A-Z]:\\\\.*ddddd'
if grep -a -q "CreateFileW $prefixed" "$trace/trace.txt" &&
  grep -a -q "MoveFileWithProgressW ($prefixed" "$trace/trace.txt" &&
  [ -s "$trace/$long_folder/out.csv" ]; then
  echo "compare: long-path-prefix: the long path reaches the system as \\\\?\\…"
  passed=$((passed + 1))
else
  echo "compare: long-path-prefix: FAILED: no prefixed CreateFileW and MoveFileWithProgressW" \
    "in $trace/trace.txt" >&2
  failed=$((failed + 1))
fi

echo "compare: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
