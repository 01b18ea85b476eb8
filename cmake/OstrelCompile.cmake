# Compiler settings shared by every target of the project.

if(OSTREL_SANITIZE AND OSTREL_TSAN)
  message(FATAL_ERROR "OSTREL_SANITIZE and OSTREL_TSAN cannot be combined")
endif()

add_library(ostrel_warnings INTERFACE)
target_compile_options(ostrel_warnings INTERFACE -Wall -Wextra)

if(OSTREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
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
  # out of the test's name.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

# The default image set drawn by tools/imagegen: the folder and a manifest of its file names
# (one per line), both produced by the custom target `ostrel_image_set`.
set(OSTREL_IMAGE_DIR ${CMAKE_BINARY_DIR}/images)
set(OSTREL_IMAGE_MANIFEST ${CMAKE_BINARY_DIR}/images.manifest)
