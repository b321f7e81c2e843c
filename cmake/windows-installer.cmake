# The Windows packages: a ZIP to unpack anywhere, and an NSIS installer (makensis, from Debian's
# nsis package when cross-building). The installer's script is the project's own
# (nsis/NSIS.template.in, found by CPack on the module path): CPack's asks for administrator
# rights and speaks English; this one installs per user or for all users, in Chinese or English,
# with the window in the Start menu, optionally tessarin-cli on the PATH and a desktop shortcut,
# and an uninstaller that Windows' list of installed programs also offers.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tessarin)
# The uninstall key keeps one name across versions, so that a new version finds the old one.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tessarin)
set(CPACK_NSIS_PACKAGE_NAME Tessarin)
set(CPACK_NSIS_DISPLAY_NAME Tessarin)
set(CPACK_NSIS_URL_INFO_ABOUT ${PROJECT_HOMEPAGE_URL})
# The licence page shows Tessarin's own licence.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# A 64-bit installer for a 64-bit program: it installs under "Program Files", not "(x86)", and
# runs wherever the program does (Wine without its 32-bit half too). Unicode, since the names are
# UTF-8 (the vendor's is Chinese), which an ANSI installer would garble.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
if(TESSARIN_WINDOW)
  set(CPACK_NSIS_MUI_ICON ${TESSARIN_ICO})
  set(CPACK_NSIS_MUI_UNIICON ${TESSARIN_ICO})
endif()
