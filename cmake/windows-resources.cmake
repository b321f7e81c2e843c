# The resources each Windows program carries: an application manifest (cmake/windows/
# program.manifest: long paths, UTF-8 as the ANSI code page, the Windows versions it is made for)
# and version information with the project's version, its name and the program's description in
# Chinese and English, which Explorer shows in the file's properties.
set(TESSARIN_WINDOWS_RESOURCES ${CMAKE_CURRENT_LIST_DIR}/windows)

function(tessarin_windows_resources program chinese_description english_description)
  set(TESSARIN_PROGRAM ${program})
  set(TESSARIN_DESCRIPTION_CHINESE "${chinese_description}")
  set(TESSARIN_DESCRIPTION_ENGLISH "${english_description}")
  # Four numbers, those the project's version leaves out being 0.
  set(numbers "")
  foreach(number MAJOR MINOR PATCH TWEAK)
    if(PROJECT_VERSION_${number} STREQUAL "")
      list(APPEND numbers 0)
    else()
      list(APPEND numbers ${PROJECT_VERSION_${number}})
    endif()
  endforeach()
  list(JOIN numbers "," TESSARIN_VERSION_NUMBERS)
  set(manifest ${TESSARIN_WINDOWS_RESOURCES}/program.manifest)
  if(MSVC)
    # The linker embeds a manifest of its own, merged with those among the sources; ours holds
    # the execution level that the linker would otherwise add a second time.
    set(TESSARIN_MANIFEST_RESOURCE "")
    target_sources(${program} PRIVATE ${manifest})
    target_link_options(${program} PRIVATE /MANIFESTUAC:NO)
  else()
    # CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST
    set(TESSARIN_MANIFEST_RESOURCE "1 24 \"${manifest}\"")
  endif()
  set(resources ${CMAKE_CURRENT_BINARY_DIR}/${program}_version.rc)
  configure_file(${TESSARIN_WINDOWS_RESOURCES}/version.rc.in ${resources} @ONLY)
  target_sources(${program} PRIVATE ${resources})
  set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS ${manifest})
endfunction()
