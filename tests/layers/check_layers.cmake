cmake_minimum_required(VERSION 3.25)
# cmake -DFILES=<lib1;lib2;...> -P check_layers.cmake
# Reads the libraries each shared library needs (readelf -d) and fails when one needs a library
# that is not below it: core <- (gui, language <- engine) <- (sorn <- templates, controls).
set(below_Orva6Core "")
set(below_Orva6Gui Orva6Core)
set(below_Orva6TevLanguage Orva6Core)
set(below_Orva6Tev Orva6Core Orva6TevLanguage)
set(below_Orva6Sorn Orva6Core Orva6Gui Orva6TevLanguage Orva6Tev)
set(below_Orva6SornTemplates2 ${below_Orva6Sorn} Orva6Sorn)
# The controls framework reaches the templates and the scene's item tree through hooks in the
# layers below: importing a style must load neither the templates nor the scene.
set(below_Orva6SornControls2 Orva6Core Orva6Gui Orva6TevLanguage Orva6Tev)
set(below_Orva6SornControls2Impl ${below_Orva6SornTemplates2} Orva6SornTemplates2 Orva6SornControls2)
set(ours Orva6Core Orva6Gui Orva6TevLanguage Orva6Tev Orva6Sorn Orva6SornTemplates2 Orva6SornControls2
  Orva6SornControls2Impl)

set(failures "")
foreach(file IN LISTS FILES)
  if(file STREQUAL "")
    continue()
  endif()
  get_filename_component(name ${file} NAME_WE)
  string(REGEX REPLACE "^lib" "" name ${name})
  execute_process(COMMAND readelf -d ${file} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf failed on ${file}")
  endif()
  string(REGEX MATCHALL "Shared library: \\[lib[A-Za-z0-9]+\\.so\\]" needed "${dynamic}")
  foreach(entry IN LISTS needed)
    string(REGEX REPLACE "Shared library: \\[lib([A-Za-z0-9]+)\\.so\\]" "\\1" dependency "${entry}")
    if(dependency IN_LIST ours AND NOT dependency IN_LIST below_${name})
      string(APPEND failures "${name} needs ${dependency}, which is not below it\n")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
