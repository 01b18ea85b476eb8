# ostrel_add_resource_collection(<target> NAME <symbol> ROOT <resource folder>
#     [FILES <file>... [BASEDIR <dir>]] | [MANIFEST <file> BASEDIR <dir>] [DEPENDS <target or file>...])
#
# Packs files into a format-3 resource collection and makes <target>, an OBJECT library holding
# the generated C++: the tables, ovRegisterResources_<symbol>() and ovUnregisterResources_<symbol>()
# and a static registrar. With FILES (relative to the current source folder) each entry is named by
# its path relative to BASEDIR (default: the current source folder) below ROOT; with MANIFEST the names are the manifest's lines, read at
# build time, and the files are read from BASEDIR. No files gives the bare folder chain of ROOT.
include_guard(GLOBAL)

function(ostrel_add_resource_collection target)
  cmake_parse_arguments(ARG "" "NAME;ROOT;MANIFEST;BASEDIR" "FILES;DEPENDS" ${ARGN})
  if(NOT ARG_NAME OR NOT ARG_ROOT)
    message(FATAL_ERROR "ostrel_add_resource_collection(${target}): NAME and ROOT are required")
  endif()
  if(ARG_MANIFEST AND ARG_FILES)
    message(FATAL_ERROR "ostrel_add_resource_collection(${target}): FILES and MANIFEST exclude each other")
  endif()

  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}.pak)
  set(out ${out_dir}/${ARG_NAME}.pak.cpp)
  set(depfile ${out_dir}/${ARG_NAME}.pak.d)
  set(args --name ${ARG_NAME} --root ${ARG_ROOT} --output ${out} --depfile ${depfile})
  set(deps ${ARG_DEPENDS})

  if(ARG_MANIFEST)
    if(NOT ARG_BASEDIR)
      message(FATAL_ERROR "ostrel_add_resource_collection(${target}): MANIFEST needs BASEDIR")
    endif()
    list(APPEND args --manifest ${ARG_MANIFEST} --basedir ${ARG_BASEDIR})
    list(APPEND deps ${ARG_MANIFEST})
  else()
    set(base ${ARG_BASEDIR})
    if(NOT base)
      set(base ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(list_text "")
    foreach(file IN LISTS ARG_FILES)
      get_filename_component(abs ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      file(RELATIVE_PATH name ${base} ${abs})
      string(APPEND list_text "${name}\t${abs}\n")
      list(APPEND deps ${abs})
    endforeach()
    set(list_file ${out_dir}/${ARG_NAME}.list)
    file(GENERATE OUTPUT ${list_file} CONTENT "${list_text}")
    list(APPEND args --list ${list_file})
    list(APPEND deps ${list_file})
  endif()

  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND pakc ${args}
    DEPENDS pakc ${deps}
    DEPFILE ${depfile}
    COMMENT "Packing resource collection ${ARG_NAME}"
    VERBATIM)
  add_library(${target} OBJECT ${out})
  target_link_libraries(${target} PUBLIC Orva6Core PRIVATE ostrel_warnings)
endfunction()
