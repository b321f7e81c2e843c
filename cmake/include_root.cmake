# tessarin_include_root(TARGET) gives TARGET an include root of its own in the build tree that
# holds only the folder of the CMakeLists.txt calling it, under the name its includes spell
# ("protocol/plan_rows.h", "widgets/twips/twips.h"). A library so sees the headers of the libraries
# it links and no others: the build, not a script, keeps the layers apart. The folder is a link to
# the sources, so a new or edited header needs no new configure.
function(tessarin_include_root target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
  set(link ${root}/${folder})
  if(NOT EXISTS ${link}/CMakeLists.txt)
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${link} SYMBOLIC RESULT failed)
    if(failed AND CMAKE_HOST_WIN32)
      # Windows lets a user without developer mode make a junction, not a symbolic link.
      file(TO_NATIVE_PATH ${link} native_link)
      file(TO_NATIVE_PATH ${CMAKE_CURRENT_SOURCE_DIR} native_folder)
      execute_process(COMMAND cmd /c mklink /J ${native_link} ${native_folder}
        RESULT_VARIABLE failed OUTPUT_QUIET)
    endif()
    if(failed)
      message(FATAL_ERROR "Cannot link ${link} to ${CMAKE_CURRENT_SOURCE_DIR}: ${failed}")
    endif()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
