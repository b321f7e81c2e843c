# The Windows packages: a ZIP to unpack anywhere, and an NSIS installer (makensis, from Debian's
# nsis package when cross-building) with the window in the Start menu, the program's icon and an
# uninstaller, which Windows' list of installed programs also offers.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tessarin)
# A 64-bit program, installed where Windows keeps those, not under "Program Files (x86)".
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Tessarin)
set(CPACK_NSIS_DISPLAY_NAME Tessarin)
set(CPACK_NSIS_URL_INFO_ABOUT ${PROJECT_HOMEPAGE_URL})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The names are UTF-8 (the vendor is Chinese); an ANSI installer would garble them.
set(CPACK_NSIS_DEFINES "Unicode true")
if(TESSARIN_WINDOW)
  set(CPACK_PACKAGE_EXECUTABLES tessarin Tessarin)
  set(CPACK_NSIS_MUI_ICON ${TESSARIN_ICO})
  set(CPACK_NSIS_MUI_UNIICON ${TESSARIN_ICO})
  set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\tessarin.exe)
endif()
