#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, and any packages named
# as arguments, skipping those present.
set -euo pipefail

packages=(
  g++ cmake ninja-build            # compiler and build
  qt6-base-dev                     # Qt 6 Widgets
  qt6-translations-l10n            # Qt's own dialogs, buttons and menus in Chinese
  qt6-l10n-tools qt6-tools-dev     # lupdate and lrelease, and their CMake functions
  libcli11-dev libcsv-dev          # the command line's arguments, plan files in CSV
  desktop-file-utils               # validating the desktop entry
  dpkg-dev groff-base              # the package's library dependencies, checking the manual page
  libgtest-dev                     # core tests
  librsvg2-bin                     # rsvg-convert, drawing the SVG export to compare with the chart
  poppler-utils                    # pdftotext, pdfinfo, pdftoppm, pdffonts: reading PDFs back
  libbenchmark-dev                 # benchmarks (scripts/bench.sh)
  locales                          # the comma-decimal locale the tests build
  fonts-arphic-gbsn00lp            # a Song-style face for the Chinese captions and run sheets
  xvfb xauth x11-utils xdotool xclip imagemagick  # the real-window test
  clang libclang-rt-14-dev         # the fuzzer
  clang-tidy cppcheck              # static analysis
  g++-mingw-w64-x86-64-posix wine64  # the Windows build, run under Wine (dpkg-dev unpacks the
                                     # Debian sources of its libraries)
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all needed packages are installed."
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
echo "install-deps: installing ${missing[*]} with apt-get"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
