# libcsv and CLI11 as installed: Debian's libcsv-dev and libcli11-dev, or the cross build's sysroot
# (scripts/windows-sysroot.sh). A native Windows build has neither; with TESSARIN_FETCH_MISSING,
# which its presets set, what is not found is built from its released sources.
option(TESSARIN_FETCH_MISSING "Fetch the sources of libcsv and CLI11 where they are not installed"
  OFF)
include(FetchContent)

# libcsv ships no CMake package; its one C source is all it takes to build. On Windows it is a DLL
# beside the programs, which a user may replace (LGPL-2.1); the library found is its import
# library.
find_path(CSV_INCLUDE_DIR csv.h)
# A build folder keeps the library it found; one that has since gone (libcsv.a, which the Windows
# sysroot now replaces with a DLL) is looked for again.
if(CSV_LIBRARY AND NOT EXISTS "${CSV_LIBRARY}")
  unset(CSV_LIBRARY CACHE)
endif()
find_library(CSV_LIBRARY csv)
if(CSV_INCLUDE_DIR AND CSV_LIBRARY AND WIN32)
  get_filename_component(csv_library_folder ${CSV_LIBRARY} DIRECTORY)
  find_file(CSV_DLL libcsv.dll HINTS ${csv_library_folder}/../bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  add_library(libcsv::csv SHARED IMPORTED)
  set_target_properties(libcsv::csv PROPERTIES
    IMPORTED_IMPLIB ${CSV_LIBRARY}
    IMPORTED_LOCATION ${CSV_DLL}
    INTERFACE_INCLUDE_DIRECTORIES ${CSV_INCLUDE_DIR})
elseif(CSV_INCLUDE_DIR AND CSV_LIBRARY)
  add_library(libcsv::csv UNKNOWN IMPORTED)
  set_target_properties(libcsv::csv PROPERTIES
    IMPORTED_LOCATION ${CSV_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${CSV_INCLUDE_DIR})
elseif(TESSARIN_FETCH_MISSING)
  FetchContent_Declare(libcsv
    URL https://downloads.sourceforge.net/project/libcsv/libcsv/libcsv-3.0.3/libcsv-3.0.3.tar.gz
    URL_HASH SHA256=d9c0431cb803ceb9896ce74f683e6e5a0954e96ae1d9e4028d6e0f967bebd7e4)
  FetchContent_MakeAvailable(libcsv)
  enable_language(C)
  if(WIN32)
    add_library(libcsv SHARED ${libcsv_SOURCE_DIR}/libcsv.c)
    # Its sources mark nothing for export.
    set_target_properties(libcsv PROPERTIES WINDOWS_EXPORT_ALL_SYMBOLS ON)
  else()
    add_library(libcsv STATIC ${libcsv_SOURCE_DIR}/libcsv.c)
  endif()
  target_include_directories(libcsv SYSTEM PUBLIC ${libcsv_SOURCE_DIR})
  # Its authors' code, built as they build it: not held to the project's warnings. Named as its
  # authors name it (libcsv.dll), with every compiler.
  set_target_properties(libcsv PROPERTIES COMPILE_OPTIONS "" COMPILE_WARNING_AS_ERROR OFF
    PREFIX "" IMPORT_PREFIX "")
  add_library(libcsv::csv ALIAS libcsv)
else()
  message(FATAL_ERROR "libcsv was not found: install Debian's libcsv-dev "
    "(scripts/install-deps.sh), or configure with -DTESSARIN_FETCH_MISSING=ON to build its source")
endif()

# CLI11 is header-only; its sources bring the same CMake target as its package, whose headers, as
# an installed package's, are the system's and not held to the project's warnings. Both fetched
# libraries are the versions Debian 12 ships, so that every build reads and words alike.
if(TESSARIN_FETCH_MISSING)
  FetchContent_Declare(CLI11
    URL https://github.com/CLIUtils/CLI11/archive/refs/tags/v2.1.2.tar.gz
    URL_HASH SHA256=26291377e892ba0e5b4972cdfd4a2ab3bf53af8dac1f4ea8fe0d1376b625c8cb
    SYSTEM
    FIND_PACKAGE_ARGS CONFIG)
  FetchContent_MakeAvailable(CLI11)
else()
  find_package(CLI11 CONFIG REQUIRED)
endif()
