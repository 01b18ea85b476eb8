# The compiled units of the module's control sources and the registry that serves them.
#
# Every .tev of the module folder is compiled by tevc into its unit and its table of native
# binding functions (chosen with the type description tevtypes reads from the libraries the
# sources import). The registry lists the units in the order of the module description.
set(ostrel_module_source_dir ${CMAKE_SOURCE_DIR}/imports/OrvaSorn/Controls/Ostrel)
file(GLOB ostrel_unit_sources CONFIGURE_DEPENDS ${ostrel_module_source_dir}/*.tev)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ostrel_module_source_dir}/tevdir)

# The units in the description's order: each type's first line. Every source it names must exist.
file(STRINGS ${ostrel_module_source_dir}/tevdir ostrel_tevdir_lines)
set(ostrel_unit_names)
foreach(line IN LISTS ostrel_tevdir_lines)
  if(line MATCHES "^([A-Z][A-Za-z0-9]*) [0-9]+\\.[0-9]+ ([A-Za-z0-9]+)\\.tev$")
    set(name ${CMAKE_MATCH_1})
    if(NOT EXISTS ${ostrel_module_source_dir}/${CMAKE_MATCH_2}.tev)
      message(FATAL_ERROR "the module description names ${CMAKE_MATCH_2}.tev, which is not in ${ostrel_module_source_dir}")
    endif()
    if(NOT name IN_LIST ostrel_unit_names)
      list(APPEND ostrel_unit_names ${name})
    endif()
  endif()
endforeach()

set(ostrel_unit_dir ${CMAKE_CURRENT_BINARY_DIR}/units)
set(ostrel_types ${ostrel_unit_dir}/controls.types)
# The generated code may call getters that the item and template headers define inline: it
# includes those headers only (the library links neither).
set(ostrel_getter_libs Orva6Sorn Orva6SornTemplates2)
set(ostrel_getter_includes)
set(ostrel_getter_headers)
foreach(lib IN LISTS ostrel_getter_libs)
  get_target_property(dir ${lib} SOURCE_DIR)
  list(APPEND ostrel_getter_includes --include ${dir}/include)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${dir}/include/*.h)
  list(APPEND ostrel_getter_headers ${headers})
endforeach()
add_custom_command(
  OUTPUT ${ostrel_types}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ostrel_unit_dir}
  COMMAND $<TARGET_FILE:tevtypes> ${ostrel_types} ${ostrel_getter_includes} ${ostrel_unit_sources}
  DEPENDS tevtypes ${ostrel_unit_sources} ${ostrel_getter_headers}
  COMMENT "Describing the types of the control sources"
  VERBATIM)

set(ostrel_unit_files)
foreach(name IN LISTS ostrel_unit_names)
  set(source ${ostrel_module_source_dir}/${name}.tev)
  set(unit_cpp ${ostrel_unit_dir}/${name}_unit.cpp)
  set(native_cpp ${ostrel_unit_dir}/${name}_native.cpp)
  add_custom_command(
    OUTPUT ${unit_cpp} ${native_cpp}
    COMMAND $<TARGET_FILE:tevc> ${source} -o ${unit_cpp} --symbol ostrel_unit_${name}
      --types ${ostrel_types} --native ${native_cpp} --native-symbol ostrel_native_${name}
    DEPENDS tevc ${source} ${ostrel_types}
    COMMENT "Compiling ${name}.tev with its native binding functions"
    VERBATIM)
  list(APPEND ostrel_unit_files ${unit_cpp} ${native_cpp})
endforeach()

# The unit list the registry and the unit initialisers are written from.
set(ostrel_unit_list "// The compiled units in the order of the module description. Generated.\n")
foreach(name IN LISTS ostrel_unit_names)
  string(APPEND ostrel_unit_list "OSTREL_UNIT(${name})\n")
endforeach()
file(CONFIGURE OUTPUT ${ostrel_unit_dir}/ostrelunits.inc CONTENT "${ostrel_unit_list}")
set(ostrel_unit_names_reversed ${ostrel_unit_names})
list(REVERSE ostrel_unit_names_reversed)
set(ostrel_unit_list "// The compiled units, the last of the module description first. Generated.\n")
foreach(name IN LISTS ostrel_unit_names_reversed)
  string(APPEND ostrel_unit_list "OSTREL_UNIT(${name})\n")
endforeach()
file(CONFIGURE OUTPUT ${ostrel_unit_dir}/ostrelunits_reversed.inc CONTENT "${ostrel_unit_list}")

# Units first (their initialisers schedule the tables' release), then the registry.
add_library(ostrel_units OBJECT ${ostrel_unit_files} ${CMAKE_CURRENT_SOURCE_DIR}/unitinitialisers.cpp)
add_library(ostrel_unit_registry OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/unitregistry.cpp)
foreach(lib IN LISTS ostrel_getter_libs)
  target_include_directories(ostrel_units PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
endforeach()
# The checked casts of the sanitizer builds would need those classes' type information, which
# lives in the libraries the plugin does not link; the code casts only after the meta-object
# check.
if(OSTREL_SANITIZE OR OSTREL_FUZZ)
  target_compile_options(ostrel_units PRIVATE -fno-sanitize=vptr)
endif()
foreach(t IN ITEMS ostrel_units ostrel_unit_registry)
  target_include_directories(${t} PRIVATE ${ostrel_unit_dir} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${t} PRIVATE Orva6Core Orva6Gui Orva6Tev ostrel_warnings)
  set_target_properties(${t} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    POSITION_INDEPENDENT_CODE ON)
  target_compile_options(${t} PRIVATE ${OSTREL_NO_GNU_UNIQUE})
endforeach()
