# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which the C++
# library's threads need) and runs what it builds under Wine. Libraries that Debian ships only for
# Linux come from TESSARIN_WINDOWS_SYSROOT (libcsv, GoogleTest), which scripts/windows-sysroot.sh
# fills from Debian's sources, and TESSARIN_WINDOWS_QT (Qt), which scripts/windows-package.sh
# builds from them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# The C++ runtime is linked in, so an executable needs no DLL from the compiler beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")

# Wine with a prefix of the build's own, made on first use (cmake/wine-run.sh).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)

set(TESSARIN_WINDOWS_SYSROOT "" CACHE PATH "Libraries built for Windows (libcsv, GoogleTest)")
set(TESSARIN_WINDOWS_QT "" CACHE PATH "Qt built for Windows (scripts/windows-package.sh)")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${TESSARIN_WINDOWS_SYSROOT} ${TESSARIN_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
