# libFuzzer targets: every fuzz/<name>_fuzz.cpp becomes the executable <name>_fuzz, linked
# against the instrumented engine and app, with its seed corpus in fuzz/corpus/<name>/.
# With tests on, each target is also a ctest test that fuzzes for PEMDOR_FUZZ_SECONDS over its
# corpus, writing what it finds into the build folder, never into the committed seeds.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "PEMDOR_FUZZ needs clang: configure with -DCMAKE_C_COMPILER=clang "
                      "-DCMAKE_CXX_COMPILER=clang++ (tools/fuzz.sh does)")
endif()

set(PEMDOR_FUZZ_SECONDS 15 CACHE STRING "How long each fuzz test of ctest runs")
file(GLOB PEMDOR_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*_fuzz.cpp)
add_custom_target(fuzz)
enable_testing()
foreach(_src IN LISTS PEMDOR_FUZZ_SOURCES)
  get_filename_component(_target ${_src} NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" _name ${_target})
  add_executable(${_target} ${_src})
  target_include_directories(${_target} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
  target_link_libraries(${_target} PRIVATE pemdor)
  target_link_options(${_target} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzz ${_target})
  add_test(NAME fuzz.${_name}
           COMMAND sh ${CMAKE_SOURCE_DIR}/fuzz/run-target.sh $<TARGET_FILE:${_target}>
                   ${CMAKE_SOURCE_DIR}/fuzz/corpus/${_name} ${CMAKE_BINARY_DIR}/fuzz-work/${_name}
                   ${PEMDOR_FUZZ_SECONDS})
  set_tests_properties(fuzz.${_name} PROPERTIES TIMEOUT 600)
endforeach()
