# Helpers that turn a folder tree into a target. Sources are globbed so that a
# new file needs no CMake edit; CONFIGURE_DEPENDS re-runs the glob on build.

set(HEX_WARNINGS -Wall -Wextra -Werror)

# Precompiled headers (cmake/pch/): every library and test executable of four sources or
# more precompiles the standard headers, fmt and JSON, plus the common headers of the
# project's libraries it links (directly or through another of ours), in layer order.
option(HEX_PCH "Precompile the common headers of each library and test executable" ON)
set(HEX_PCH_ORDER std base engine behaviortree gtest)
set(HEX_PCH_OWN_engine_base base)
set(HEX_PCH_OWN_engine engine)
set(HEX_PCH_OWN_behaviortree behaviortree)

# Jumbo builds: a library's or test program's sources are compiled in batches of
# HEX_UNITY_BATCH files, one translation unit each, so the inline and template code they share
# is compiled once a batch.
option(HEX_UNITY "Compile the sources of libraries and test programs in batches" ON)
set(HEX_UNITY_BATCH 8 CACHE STRING "Sources in one batch of a jumbo build")

# The asan tree builds at -O0, where every iterator step and small accessor is a call with its
# checks: the scene and tree code that each frame of an end-to-end test runs through (the
# transform hierarchy, hit tests, the update loop, the running trees) then took most of the
# sanitizer tests' time. The libraries listed here are compiled at -O1 in that tree, every
# check still on; the ThreadSanitizer tree, whose few tests are short, stays at -O0.
set(HEX_ASAN_OPTIMIZED engine_base engine engine_media behaviortree behaviortree_engine CACHE STRING
  "Libraries compiled at -O1 in the AddressSanitizer tree")

# g++ warns of a class with a member of a file-local type when the class is not in the main
# file, as if it were in a header; in a batch every source is an included file.
function(_hex_unity name)
  if(HEX_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HEX_UNITY_BATCH})
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# _hex_pch(NAME SOURCE_COUNT EXTRA_SETS DEPS...): records NAME's header sets (for the targets
# that link it) and precompiles them, with EXTRA_SETS (its own only), when NAME has enough sources.
function(_hex_pch name count extra)
  set(sets std ${HEX_PCH_OWN_${name}})
  foreach(dep ${ARGN})
    if(TARGET ${dep})
      get_target_property(dep_sets ${dep} HEX_PCH_SETS)
      if(dep_sets)
        list(APPEND sets ${dep_sets})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES sets)
  set_target_properties(${name} PROPERTIES HEX_PCH_SETS "${sets}")
  list(APPEND sets ${extra})
  if(NOT HEX_PCH OR count LESS 4)
    return()
  endif()
  set(headers "")
  foreach(set ${HEX_PCH_ORDER})
    if(set IN_LIST sets)
      list(APPEND headers "${PROJECT_SOURCE_DIR}/cmake/pch/${set}.h")
    endif()
  endforeach()
  target_precompile_headers(${name} PRIVATE ${headers})
  # g++ forgets that the standard headers in a precompiled header are system headers, so its
  # optimiser's false array-bounds and string-overflow findings in the library's own string
  # code become errors; the checks stay on in the builds without precompiled headers.
  target_compile_options(${name} PRIVATE
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>:-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict>)
endfunction()

# hex_library(NAME DIRS <dir>... [EXCLUDE <dir>...] [DEPS <target>...])
# Every .cpp under DIRS, but not under EXCLUDE, goes into NAME; with no .cpp the target is
# header-only.
function(hex_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(dir ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_compile_options(${name} PRIVATE ${HEX_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(HEX_FUZZ)
      target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
    if(HEX_SANITIZE MATCHES "address" AND name IN_LIST HEX_ASAN_OPTIMIZED)
      target_compile_options(${name} PRIVATE -O1)
    endif()
    list(LENGTH sources count)
    _hex_pch(${name} ${count} "" ${ARG_DEPS})
    _hex_unity(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    _hex_pch(${name} 0 "" ${ARG_DEPS})
  endif()
endfunction()

# hex_tests(NAME DIRS <dir>... DEPS <target>... [LABELS <label>...] [TSAN_TESTS <regex>] [TIMEOUT <s>])
# One GoogleTest executable from every *_test.cpp under DIRS (plus any other
# .cpp there, for fixtures). Nothing is made while the folders hold no test.
# TSAN_TESTS labels only the tests whose names match the regex "tsan" (the suite is then
# built for the ThreadSanitizer step, which runs just those). TSAN_SOURCES (a regex on the
# source paths) keeps the ThreadSanitizer build of such a suite to the files that hold them.
function(hex_tests name)
  cmake_parse_arguments(ARG "" "TSAN_TESTS;TSAN_SOURCES;TIMEOUT" "DIRS;DEPS;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(sources "")
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(HEX_SANITIZE STREQUAL "thread" AND ARG_TSAN_SOURCES)
    list(FILTER sources INCLUDE REGEX "${ARG_TSAN_SOURCES}")
  endif()
  # A file that replaces the global operator new (the allocation-counting tests) cannot link
  # against ThreadSanitizer's runtime, which brings its own.
  if(HEX_SANITIZE STREQUAL "thread")
    list(FILTER sources EXCLUDE REGEX "/Allocation_test\\.cpp$")
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${HEX_WARNINGS})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gmock GTest::gtest_main)
  list(LENGTH sources count)
  _hex_pch(${name} ${count} gtest ${ARG_DEPS} test_support)
  _hex_unity(${name})
  # Tests run in the build root, the compiler's working folder: a __FILE__ that a compiler
  # cache made relative (ccache's base_dir) still names the test's source there. Short tests
  # run in groups (cmake/HexTestGroups.cmake); a test's name is gtest's ("Suite.Test/Name").
  hex_add_test_groups(${name} TIMEOUT ${ARG_TIMEOUT} LABELS ${ARG_LABELS} TSAN_TESTS "${ARG_TSAN_TESTS}")
  if("tsan" IN_LIST ARG_LABELS OR ARG_TSAN_TESTS)
    set_property(GLOBAL APPEND PROPERTY HEX_TSAN_SUITES ${name})
  endif()
endfunction()

# hex_run_needs(TARGET ITEM...): TARGET's tests or benchmarks use ITEM when they run, a program
# of ours (its target name) or a file the build makes (a packed fixture), which is then built
# before TARGET is linked. A target-level dependency (add_dependencies) would hold back the
# compile of every TARGET source until ITEM is built: the game's test programs waited for the
# game's executable, one of the last links of the tree, and for the bundles packed by a program
# that links the whole game, and compiled at the end of the build.
function(hex_run_needs target)
  foreach(item ${ARGN})
    if(TARGET ${item})
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "$<TARGET_FILE:${item}>")
    else()
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${item}")
    endif()
  endforeach()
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

include(${CMAKE_CURRENT_LIST_DIR}/HexTestGroups.cmake)

# hex_fuzz(NAME SOURCES... DEPS ...)
# A libFuzzer target (HEX_FUZZ builds only): fuzz/<NAME> with its seeds in fuzz/corpus/<NAME>.
# It links the same library objects as the tests; only its link adds libFuzzer.
function(hex_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${HEX_WARNINGS})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY HEX_FUZZ_TARGETS ${name})
endfunction()
