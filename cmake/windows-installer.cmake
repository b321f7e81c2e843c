# The Windows packages: a ZIP to unpack anywhere, and an NSIS installer (makensis, from Debian's
# nsis package when cross-building) with the window in the Start menu, the program's icon and an
# uninstaller, which Windows' list of installed programs also offers.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tessarin)
set(CPACK_NSIS_PACKAGE_NAME Tessarin)
set(CPACK_NSIS_DISPLAY_NAME Tessarin)
set(CPACK_NSIS_URL_INFO_ABOUT ${PROJECT_HOMEPAGE_URL})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_STRIP_FILES ON)
# A 64-bit installer for a 64-bit program: it installs under "Program Files", not "(x86)", and
# runs wherever the program does (Wine without its 32-bit half too). Unicode, since the names are
# UTF-8 (the vendor's is Chinese), which an ANSI installer would garble.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
if(TESSARIN_WINDOW)
  set(CPACK_PACKAGE_EXECUTABLES tessarin Tessarin)
  set(CPACK_NSIS_MUI_ICON ${TESSARIN_ICO})
  set(CPACK_NSIS_MUI_UNIICON ${TESSARIN_ICO})
  set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\tessarin.exe)
endif()
