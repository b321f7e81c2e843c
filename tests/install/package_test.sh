#!/usr/bin/env bash
# Makes the Debian package with CPack and checks its contents and its library dependencies.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build="$1"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() {
  echo "package test: FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
package=$(find "$out" -maxdepth 1 -name 'tessarin_*.deb')
[ -n "$package" ] || fail "no .deb was made"
contents=$(dpkg-deb -c "$package")
for file in usr/bin/tessarin usr/bin/tessarin-cli usr/share/applications/tessarin.desktop \
  usr/share/icons/hicolor/256x256/apps/tessarin.png usr/share/icons/hicolor/scalable/apps/tessarin.svg \
  usr/share/man/man1/tessarin-cli.1 usr/share/man/zh_CN/man1/tessarin-cli.1 \
  usr/share/doc/tessarin/LICENSE usr/share/doc/tessarin/THIRD-PARTY-NOTICES.txt \
  usr/lib/tessarin/tessarin-report.so; do
  grep -q " \./$file\$" <<<"$contents" || fail "the package lacks /$file"
done
depends=$(dpkg-deb -f "$package" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "the dependencies lack Qt Widgets: $depends"
# The chart's vector export and the SVG icon are written by the program itself, not by Qt SVG.
! grep -q 'libqt6svg6' <<<"$depends" || fail "the package still depends on Qt SVG: $depends"
# Qt's standard dialogs and buttons speak Chinese through Qt's own translations.
grep -q 'qt6-translations-l10n' <<<"$depends" || fail "the dependencies lack Qt's translations: $depends"
# The Song face the report figure and the run sheet draw and embed their Chinese in.
grep -q 'fonts-arphic-gbsn00lp' <<<"$depends" || fail "the dependencies lack a Song face: $depends"
grep -q 'libqt6printsupport6' <<<"$depends" || fail "the dependencies lack Qt's print support: $depends"
[ -n "$(dpkg-deb -f "$package" Maintainer)" ] || fail "the package has no maintainer"
echo "package test: passed ($(basename "$package"); Depends: $depends)"
