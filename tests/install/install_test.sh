#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop and a shell find there:
# both programs, a valid desktop entry, the icon at every size, the manual pages, the licence and
# the notices, and an installed tessarin-cli that links no Qt, writes the default protocol and
# draws its figure and its run sheet through the module it loads.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "install test: FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in tessarin tessarin-cli; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing"
done

entry="$prefix/share/applications/tessarin.desktop"
[ -f "$entry" ] || fail "the desktop entry is missing"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
for line in 'Name=Tessarin' 'Icon=tessarin' 'Exec=tessarin' 'Terminal=false' \
  'Type=Application' 'Categories=Science;Engineering;'; do
  grep -qxF "$line" "$entry" || fail "the desktop entry lacks $line"
done
grep -q '^Name\[zh_CN\]=' "$entry" && grep -q '^Comment=' "$entry" &&
  grep -q '^Comment\[zh_CN\]=' "$entry" || fail "the desktop entry lacks a name or comment"

icons="$prefix/share/icons/hicolor"
for size in 16 24 32 48 64 128 256; do
  png="$icons/${size}x${size}/apps/tessarin.png"
  [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] ||
    fail "$png is not a ${size} px PNG"
done
svg="$icons/scalable/apps/tessarin.svg"
grep -q '<svg' "$svg" && grep -q 'viewBox="0 0 32 32"' "$svg" || fail "$svg is not the SVG icon"

# English where man looks by default, Chinese where it looks for a zh_CN locale.
for page in "$prefix/share/man/man1/tessarin-cli.1" "$prefix/share/man/zh_CN/man1/tessarin-cli.1"; do
  [ -f "$page" ] || fail "the manual page $page is missing"
  warnings=$(groff -k -man -ww -z -Tutf8 "$page" 2>&1)
  [ -z "$warnings" ] || fail "the manual page $page has warnings: $warnings"
done
grep -q '^\.SH DESCRIPTION' "$prefix/share/man/man1/tessarin-cli.1" ||
  fail "the default manual page is not the English one"
grep -q '^\.SH 描述' "$prefix/share/man/zh_CN/man1/tessarin-cli.1" ||
  fail "the zh_CN manual page is not the Chinese one"

for file in LICENSE THIRD-PARTY-NOTICES.txt; do
  cmp -s "$prefix/share/doc/tessarin/$file" "$(dirname "$0")/../../$file" ||
    fail "share/doc/tessarin/$file is not the source's $file"
done

cli="$prefix/bin/tessarin-cli"
! readelf -d "$cli" | grep -q 'NEEDED.*libQt' || fail "the installed tessarin-cli links Qt"
# A table run makes no Qt application: a platform that does not exist would end one at once.
QT_QPA_PLATFORM=none-such "$cli" --cycles 1 >/dev/null 2>"$prefix/table-errors.txt" ||
  fail "a table run needs Qt: $(cat "$prefix/table-errors.txt")"
[ ! -s "$prefix/table-errors.txt" ] || fail "a table run says: $(cat "$prefix/table-errors.txt")"
# The run sheet draws without a display, its Song face embedded.
env -u DISPLAY -u QT_QPA_PLATFORM "$cli" --run-sheet "$prefix/sheet.pdf" ||
  fail "the installed tessarin-cli writes no run sheet"
fonts=$(pdffonts "$prefix/sheet.pdf" | tail -n +3) || fail "pdffonts cannot read the run sheet"
[ -n "$fonts" ] || fail "the run sheet embeds no font"
! grep -vq ' yes ' <<<"$fonts" || fail "the run sheet leaves a font out: $fonts"
out=$("$cli" --format tsv | tr -d '\r')
[ "$(printf '%s\n' "$out" | wc -l)" -eq 81 ] || fail "the defaults do not give 81 rows"
[ "$(printf '%s\n' "$out" | head -n 5 | tr '\t\n' ',;')" = "0,0.00;1,10.00;2,0.00;3,-10.00;4,0.00;" ] ||
  fail "the first rows are not the defaults' ($out)"
[ "$(printf '%s\n' "$out" | tail -n 2 | tr '\t\n' ',;')" = "79,-100.00;80,0.00;" ] ||
  fail "the last rows are not the defaults'"
"$cli" --output "$prefix/defaults.csv"
[ "$(head -c 16 "$prefix/defaults.csv" | od -An -tx1 | tr -d ' \n')" = "efbbbfe697b6e997b42ce5b985e580bc" ] ||
  fail "the default file does not start with the byte order mark and header 时间,幅值"
# The report figure, through the module installed in the library folder, as the run sheet above.
"$cli" --figure "$prefix/figure.png" || fail "the installed tessarin-cli does not draw the figure"
[ "$(identify -format '%m %wx%h' "$prefix/figure.png")" = "PNG 1890x945" ] ||
  fail "the installed tessarin-cli's figure is not a 160 x 80 mm PNG at 300 dpi"
echo "install test: passed ($prefix)"
