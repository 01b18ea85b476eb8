# Compiler settings shared by every target of the project.

if(OSTREL_SANITIZE AND OSTREL_TSAN)
  message(FATAL_ERROR "OSTREL_SANITIZE and OSTREL_TSAN cannot be combined")
endif()

add_library(ostrel_warnings INTERFACE)
target_compile_options(ostrel_warnings INTERFACE -Wall -Wextra)

# A library's calls of its own functions are bound when it is linked: loading it then looks up
# only the symbols it takes from other libraries (most of a library's relocations otherwise).
# A library whose OSTREL_DYNAMIC_LIST names a dynamic list binds everything but what it lists.
add_link_options("$<$<IN_LIST:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY;MODULE_LIBRARY>:$<IF:$<BOOL:$<TARGET_PROPERTY:OSTREL_DYNAMIC_LIST>>,LINKER:--dynamic-list=$<TARGET_PROPERTY:OSTREL_DYNAMIC_LIST>,LINKER:-Bsymbolic-functions>>")
# Weak references that nothing linked defines (the start files' profiling and transactional
# memory hooks) are left null at link time instead of being searched for in every loaded
# library at load; relative relocations are stored packed. Not in the fuzz build: its libraries
# leave the sanitizer runtime's symbols to the executable.
include(CheckLinkerFlag)
set(ostrel_load_flags -z,nodynamic-undefined-weak -z,pack-relative-relocs)
if(OSTREL_FUZZ)
  list(REMOVE_ITEM ostrel_load_flags -z,nodynamic-undefined-weak)
endif()
foreach(flag IN LISTS ostrel_load_flags)
  string(MAKE_C_IDENTIFIER "OSTREL_LINKER_${flag}" have)
  check_linker_flag(CXX "LINKER:${flag}" ${have})
  if(${have})
    add_link_options("$<$<IN_LIST:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY;MODULE_LIBRARY>:LINKER:${flag}>")
  endif()
endforeach()

if(OSTREL_SANITIZE)
  # float-cast-overflow is not part of "undefined" for every compiler: named, it is checked by all.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
# The fuzz build: every library instrumented for coverage and the sanitizers, so that a fuzzer
# sees (and checks) the code it drives; the fuzz targets alone link libFuzzer.
if(OSTREL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "OSTREL_FUZZ needs clang (scripts/bootstrap --fuzz chooses it)")
  endif()
  if(OSTREL_SANITIZE OR OSTREL_TSAN)
    message(FATAL_ERROR "OSTREL_FUZZ brings its own sanitizers")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
# GCC only: keeps libraries with inline statics unloadable.
set(OSTREL_NO_GNU_UNIQUE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
if(OSTREL_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Libraries and tools land in one place so that tools and plugins find each other.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# The module folder laid out in the build tree, as an install would lay it out.
set(OSTREL_IMPORT_DIR ${CMAKE_BINARY_DIR}/imports)

# ostrel_add_test(NAME SOURCES... LIBS ...): one GoogleTest executable registered with CTest.
function(ostrel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main ostrel_warnings)
  # Parameterised cases are named by their suites' name generators; the printed parameter stays
  # out of the test's name. Suites named ...Child hold what a test runs in a child process of
  # its own executable (--gtest_filter=...Child.*); they are no tests of their own.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600
    TEST_FILTER "-*Child.*")
endfunction()

# ostrel_add_control_test(NAME SOURCES...): a test of the style's controls through the engine,
# on the fixture of tests/support (a test fails on any message it does not declare), with the
# built module folder and image set.
function(ostrel_add_control_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  ostrel_add_test(${name} SOURCES ${ARG_SOURCES} LIBS ostrel_control_fixture ostrel_test_leak_suppressions)
  target_link_options(${name} PRIVATE LINKER:--no-as-needed)
  add_dependencies(${name} orvasorncontrols2ostrelstyleplugin ostrel_impl_module_folder ostrel_module_folder
    ostrel_image_set)
endfunction()

# One test per control that requires `tevc --dump` to list exactly its native entries: the
# caller sets `native_<Type>` to the properties of the bindings that run natively, in order.
function(ostrel_add_native_entry_tests prefix)
  foreach(type IN LISTS ARGN)
    list(LENGTH native_${type} count)
    set(expected "native entries: ${count}\n")
    foreach(name IN LISTS native_${type})
      string(APPEND expected "  entry +[0-9]+  function +[0-9]+  [^ ]+ +[a-z]+ functions? +expression for ${name}\n")
    endforeach()
    add_test(NAME ${prefix}_native_${type}
      COMMAND tevc --dump ${PROJECT_SOURCE_DIR}/imports/OrvaSorn/Controls/Ostrel/${type}.tev
        --types ${CMAKE_BINARY_DIR}/src/units/controls.types)
    set_tests_properties(${prefix}_native_${type} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}(  bytecode|$)")
  endforeach()
endfunction()

# The default image set drawn by tools/imagegen: the folder and a manifest of its file names
# (one per line), both produced by the custom target `ostrel_image_set`.
set(OSTREL_IMAGE_DIR ${CMAKE_BINARY_DIR}/images)
set(OSTREL_IMAGE_MANIFEST ${CMAKE_BINARY_DIR}/images.manifest)
# The image names the controls ask for as C++, written by tools/imagenames (target
# ostrel_image_names) and compiled into the companion module.
set(OSTREL_IMAGE_NAMES_TABLE ${CMAKE_BINARY_DIR}/generated/ovsornimagenamestable.cpp)
