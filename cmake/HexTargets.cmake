# Helpers that turn a folder tree into a target. Sources are globbed so that a
# new file needs no CMake edit; CONFIGURE_DEPENDS re-runs the glob on build.

set(HEX_WARNINGS -Wall -Wextra -Werror)

# hex_library(NAME DIRS <dir>... [DEPS <target>...])
# Every .cpp under DIRS goes into NAME; with no .cpp the target is header-only.
function(hex_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_compile_options(${name} PRIVATE ${HEX_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# hex_tests(NAME DIRS <dir>... DEPS <target>... [LABELS <label>...] [TSAN_TESTS <regex>])
# One GoogleTest executable from every *_test.cpp under DIRS (plus any other
# .cpp there, for fixtures). Nothing is made while the folders hold no test.
# TSAN_TESTS labels only the tests whose names match the regex "tsan" (the suite is then
# built for the ThreadSanitizer step, which runs just those).
function(hex_tests name)
  cmake_parse_arguments(ARG "" "TSAN_TESTS" "DIRS;DEPS;LABELS" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${HEX_WARNINGS})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_LIST ${name}_TESTS
    PROPERTIES TIMEOUT 300)
  # gtest_discover_tests flattens PROPERTIES into one list, so a list value such as
  # LABELS "a;b" reaches set_tests_properties as separate words. The labels are set
  # instead by a script ctest includes after the discovered tests.
  set(labels_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake")
  file(WRITE "${labels_file}"
    "if(DEFINED ${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS [==[${name};${ARG_LABELS}]==])\n"
    "endif()\n")
  if(ARG_TSAN_TESTS)
    file(APPEND "${labels_file}"
      "foreach(test IN LISTS ${name}_TESTS)\n"
      "  if(test MATCHES [==[${ARG_TSAN_TESTS}]==])\n"
      "    set_tests_properties(\${test} PROPERTIES LABELS [==[${name};${ARG_LABELS};tsan]==])\n"
      "  endif()\n"
      "endforeach()\n")
  endif()
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${labels_file}")
  if("tsan" IN_LIST ARG_LABELS OR ARG_TSAN_TESTS)
    set_property(GLOBAL APPEND PROPERTY HEX_TSAN_SUITES ${name})
  endif()
endfunction()

# hex_use_allocator(TARGET): the program allocates through HEX_ALLOCATOR when one is set.
# Nothing calls it by name, so it is kept even where the linker drops unused libraries.
function(hex_use_allocator name)
  if(HEX_ALLOCATOR)
    target_link_libraries(${name} PRIVATE -Wl,--push-state,--no-as-needed "${HEX_ALLOCATOR}" -Wl,--pop-state)
  endif()
endfunction()

# hex_executable(NAME SOURCES... DEPS ...)
function(hex_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${HEX_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  hex_use_allocator(${name})
endfunction()

include(GoogleTest)

# hex_fuzz(NAME SOURCES... DEPS ...)
# A libFuzzer target (HEX_FUZZ builds only): fuzz/<NAME> with its seeds in fuzz/corpus/<NAME>.
function(hex_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${HEX_WARNINGS})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
