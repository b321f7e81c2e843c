#!/usr/bin/env bash
# Builds the whole program for 64-bit Windows on this machine and proves that its window works:
#   1. builds Qt's base module for MinGW-w64 from Debian's source package of the installed Qt
#      version, once for each set of configure options, into a cache folder outside the checkout
#      (TESSARIN_QT_CACHE, by default ~/.cache/tessarin/qt6-mingw), with the installed Qt's host
#      tools;
#   2. cross-builds tessarin.exe and tessarin-cli.exe with that Qt (preset windows-package),
#      with the DLLs and plugins they need beside them, the report module tessarin-report.dll
#      that tessarin-cli loads for figures and run sheets among them;
#   3. makes a ZIP and an NSIS installer with CPack (build-windows-package/packages);
#   4. starts the window from the unpacked ZIP under Wine and Xvfb, clicks Generate and checks a
#      screenshot for the columns and the red curve (scripts/windows-window-check.sh);
#   5. installs and uninstalls silently under Wine, for the current user and for all users, and
#      checks what each leaves (scripts/windows-installer-check.sh).
# It installs what is missing (apt-get, sudo when not root). Building Qt takes about 5 minutes on
# 15 cores (TESSARIN_JOBS jobs at once, by default one a core); its log goes to a file in the
# cache folder. At the end it prints where the packages and the screenshot are.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh nsis

cache="${TESSARIN_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessarin/qt6-mingw}"
# The host tools must be the same Qt version as the libraries built for Windows.
version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
qt_version="${version%%+*}"
toolchain="$PWD/cmake/mingw-w64-x86_64.cmake"
jobs="${TESSARIN_JOBS:-$(nproc)}"

# Configures (the command given), builds and installs one Qt module into $qt, logging to
# $cache/NAME.log.
build_qt_module() {
  local name="$1"
  shift
  local log="$cache/$name.log"
  echo "windows-package: building $name $qt_version for Windows (log: $log)"
  local start=$SECONDS
  "$@" >"$log" 2>&1 &&
    nice -n 10 cmake --build "$cache/build/$name" --parallel "$jobs" >>"$log" 2>&1 &&
    cmake --install "$cache/build/$name" >>"$log" 2>&1 || {
    tail -n 30 "$log" >&2
    echo "windows-package: building $name failed; the whole log is $log" >&2
    exit 1
  }
  echo "windows-package: $name built in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
}

# Only what the programs use: Core, Gui and Widgets, print support for the run sheet's preview,
# the windows platform plugin and its style, PNG. No OpenGL: INPUT_opengl=no, as configure's
# -no-opengl, since FEATURE_opengl=OFF alone leaves dynamic OpenGL on, which the plugin then fails
# to compile. Direct2D stays: without it the plugin lacks its DirectWrite font database. The
# source package lacks wintab's header, so there are no tablet events.
qt_options=(
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_dbus=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_network=OFF
  -DFEATURE_sql=OFF -DFEATURE_printsupport=ON -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_testlib=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_icu=OFF -DFEATURE_freetype=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_ico=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF
)
# The options are part of the cache's name, so a Qt configured otherwise is built afresh.
options_key="$(printf '%s\n' "${qt_options[@]}" | sha256sum | cut -c1-12)"
qt="$cache/qt-$qt_version-$options_key"

mkdir -p "$cache"
if [ ! -f "$qt/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]; then
  base_source="$(scripts/debian-source.sh "qt6-base=$version" "$cache/source")"
  rm -rf "$cache/build/qtbase-$options_key"
  build_qt_module "qtbase-$options_key" cmake -S "$base_source" -B "$cache/build/qtbase-$options_key" \
    -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${qt_options[@]}"
fi

build=build-windows-package
export TESSARIN_WINDOWS_QT="$qt"
scripts/windows-sysroot.sh build-windows/sysroot
echo "windows-package: cross-building tessarin.exe and tessarin-cli.exe"
cmake --preset windows-package --log-level=WARNING >/dev/null
cmake --build --preset windows-package --parallel "$jobs"

echo "windows-package: packing the ZIP and the installer"
rm -rf "$build/packages"
cpack --config "$build/CPackConfig.cmake" -B "$build/packages" >/dev/null
zip="$(echo "$build"/packages/tessarin-*-win64.zip)"
installer="$(echo "$build"/packages/tessarin-*-win64.exe)"
[ -f "$zip" ] && [ -f "$installer" ] || {
  echo "windows-package: CPack made no ZIP or no installer in $build/packages" >&2
  exit 1
}

# The window from the unpacked ZIP, so that what is checked is what is shipped.
rm -rf "$build/unpacked"
mkdir -p "$build/unpacked"
(cd "$build/unpacked" && cmake -E tar xf "../packages/$(basename "$zip")")
program="$(echo "$build"/unpacked/tessarin-*-win64/bin/tessarin.exe)"
# The command line draws figures and run sheets through the report module beside it.
[ -f "$(dirname "$program")/tessarin-report.dll" ] || {
  echo "windows-package: the ZIP has no tessarin-report.dll beside the programs" >&2
  exit 1
}
export WINEPREFIX="$PWD/$build/wine-prefix"
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" \
  scripts/windows-window-check.sh "$program" "$build/window-check"

# The installer, run silently under Wine in each of its modes, and the uninstaller after it.
echo "windows-package: installing and uninstalling under Wine"
scripts/windows-installer-check.sh "$installer"

echo "windows-package: done"
echo "  ZIP:        $zip ($(du -k "$zip" | cut -f1) KiB)"
echo "  installer:  $installer ($(du -k "$installer" | cut -f1) KiB)"
echo "  screenshot: $PWD/$build/window-check/window-generated.png"
