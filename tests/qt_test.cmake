# tessarin_qt_test(NAME SOURCE... LIBRARIES library... [SETTINGS] [COMMA_LOCALE]
#                  [PLATFORM platform])
# A Qt Test program NAME built from SOURCE... and run as one test on Qt's offscreen platform (or
# PLATFORM, such as offscreen with a configuration file). SETTINGS keeps the settings it reads and
# writes in the build tree; COMMA_LOCALE runs it under the comma-decimal locale the tests make,
# from which the program takes its locale.
function(tessarin_qt_test name)
  cmake_parse_arguments(PARSE_ARGV 1 test "SETTINGS;COMMA_LOCALE" "PLATFORM" "LIBRARIES")
  if(NOT test_PLATFORM)
    set(test_PLATFORM offscreen)
  endif()
  add_executable(${name} ${test_UNPARSED_ARGUMENTS})
  # Its own folder's headers, named by folder as a library's are ("tests/chart/...").
  tessarin_include_root(${name})
  target_link_libraries(${name} PRIVATE ${test_LIBRARIES} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set(environment "QT_QPA_PLATFORM=${test_PLATFORM}")
  if(test_SETTINGS)
    list(APPEND environment "${TESSARIN_TEST_SETTINGS}")
  endif()
  if(test_COMMA_LOCALE)
    list(APPEND environment "LOCPATH=${TESSARIN_LOCALE_DIR}" "LC_ALL=${TESSARIN_COMMA_LOCALE}")
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED comma_locale)
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()
