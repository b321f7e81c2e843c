#!/usr/bin/env bash
# Builds, once, the libraries that Debian ships only for Linux into SYSROOT for the MinGW-w64
# cross build: libcsv from its Debian source package (its one C source), as a DLL so that it can
# be replaced as its licence (LGPL-2.1) asks, and GoogleTest from
# Debian's googletest package (/usr/src/googletest). CLI11 is header-only: its headers and CMake
# files are copied from Debian's libcli11-dev, so that no Linux include folder reaches the build.
set -euo pipefail
cd "$(dirname "$0")/.."
sysroot="$(mkdir -p "$1" && cd "$1" && pwd)"
toolchain="$PWD/cmake/mingw-w64-x86_64.cmake"

if [ ! -f "$sysroot/bin/libcsv.dll" ]; then
  echo "windows-sysroot: building libcsv for Windows"
  source_dir="$(scripts/debian-source.sh libcsv "$sysroot/source")"
  mkdir -p "$sysroot/include" "$sysroot/lib" "$sysroot/bin"
  # An older sysroot's static library would be linked in place of the DLL.
  rm -f "$sysroot/lib/libcsv.a"
  x86_64-w64-mingw32-gcc-posix -O2 -shared "$source_dir/libcsv.c" -I "$source_dir" \
    -o "$sysroot/bin/libcsv.dll" -Wl,--out-implib,"$sysroot/lib/libcsv.dll.a"
  cp "$source_dir/csv.h" "$sysroot/include/"
fi

if [ ! -f "$sysroot/share/cmake/CLI11/CLI11Config.cmake" ]; then
  mkdir -p "$sysroot/include" "$sysroot/share/cmake"
  cp -r /usr/include/CLI "$sysroot/include/"
  cp -r /usr/share/cmake/CLI11 "$sysroot/share/cmake/"
fi

if [ ! -f "$sysroot/lib/cmake/GTest/GTestConfig.cmake" ]; then
  echo "windows-sysroot: building GoogleTest for Windows"
  cmake -S /usr/src/googletest -B "$sysroot/build/googletest" -G Ninja --log-level=WARNING \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$sysroot" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF
  cmake --build "$sysroot/build/googletest" --target install >/dev/null
fi
