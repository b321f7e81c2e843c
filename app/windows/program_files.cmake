# On Windows the program carries its icon as a resource, and Qt's DLLs, plugins and Chinese
# translation and the compiler's runtime DLLs lie beside it: in the build folder, so that it runs
# from there, and where it is installed. Windows has no desktop entry or icon theme to install.

# A window of its own, no console behind it.
set_target_properties(tessarin PROPERTIES WIN32_EXECUTABLE ON)
tessarin_windows_resources(tessarin "Tessarin 加载制度生成器" "Tessarin loading protocol generator")

set(runtime_files $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)
if(MINGW)
  # Qt's DLLs use the compiler's C++ runtime; the programs have it linked in.
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${dll_path}")
      message(FATAL_ERROR "The compiler has no ${dll} to ship beside the program")
    endif()
    list(APPEND runtime_files ${dll_path})
  endforeach()
elseif(MSVC)
  include(InstallRequiredSystemLibraries)
endif()
# Qt loads these from folders beside the program; the style draws the controls as Windows does
# (named windowsvista before Qt 6.7, modernwindows since).
set(platform_plugin $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
if(Qt6_VERSION VERSION_LESS 6.7)
  set(style_plugin $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)
else()
  set(style_plugin $<TARGET_FILE:Qt6::QModernWindowsStylePlugin>)
endif()

# Qt's own words in Chinese (its buttons, file dialogs and context menus), which the program reads
# from Qt's translations folder: translations/ beside the program when Qt's DLLs are there too.
# A Qt cross-built here has none of its own; the files are the same on every system, so the host
# Qt's are taken.
find_file(TESSARIN_QT_CHINESE qtbase_zh_CN.qm REQUIRED
  PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}
    ${QT_HOST_PATH}/${QT6_HOST_INFO_TRANSLATIONSDIR}
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)

# Where the programs are built (Qt's project setup puts them all in one folder on Windows).
set(program_folder $<TARGET_FILE_DIR:tessarin>)
set(runtime_stamp ${CMAKE_CURRENT_BINARY_DIR}/runtime_files.stamp)
add_custom_command(OUTPUT ${runtime_stamp}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${runtime_files} .
  COMMAND ${CMAKE_COMMAND} -E make_directory platforms styles translations
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${platform_plugin} platforms
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${style_plugin} styles
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TESSARIN_QT_CHINESE} translations
  COMMAND ${CMAKE_COMMAND} -E touch ${runtime_stamp}
  DEPENDS ${runtime_files} ${platform_plugin} ${style_plugin} ${TESSARIN_QT_CHINESE}
  WORKING_DIRECTORY ${program_folder}
  COMMENT "Copying Qt's and the compiler's DLLs, Qt's plugins and translation beside the program")

install(FILES ${runtime_files} DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${platform_plugin} DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
install(FILES ${style_plugin} DESTINATION ${CMAKE_INSTALL_BINDIR}/styles)
install(FILES ${TESSARIN_QT_CHINESE} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
if(MINGW)
  # The DLLs are stripped when the programs are (cmake --install --strip, and CPack): Debian's
  # C++ runtime DLL carries ten times its code in debugging information.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/*.dll\")
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${dlls} COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()

# The icon, drawn at build time by the window icon's own code, under the emulator when
# cross-compiling (whose Wine prefix is the build folder's).
add_executable(ico_file windows/ico_file.cpp)
target_link_libraries(ico_file PRIVATE tessarin_window)
tessarin_protocol_dlls(ico_file)
set(TESSARIN_ICO ${CMAKE_CURRENT_BINARY_DIR}/tessarin.ico)
set(TESSARIN_ICO ${TESSARIN_ICO} PARENT_SCOPE)
add_custom_command(OUTPUT ${TESSARIN_ICO}
  COMMAND ico_file ${TESSARIN_ICO}
  DEPENDS ico_file ${runtime_stamp}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Drawing the program's icon")
configure_file(windows/tessarin.rc.in tessarin.rc @ONLY)
target_sources(tessarin PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/tessarin.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/tessarin.rc PROPERTIES
  OBJECT_DEPENDS ${TESSARIN_ICO})
# A program run from the build folder finds its DLLs there.
add_custom_target(windows_runtime_files ALL DEPENDS ${runtime_stamp})
