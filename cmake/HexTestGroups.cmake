# ctest entries for a GoogleTest program, its short tests in groups.
#
# Each ctest entry is a process, and a test process costs about 0.3 s before and after its
# first test under the sanitizers (start-up relocations, the shadow memory, the leak scan at
# exit): most of the sanitizer step's time went there, as 4,000 of its 4,500 tests take less
# than a second. So a program's short tests run HEX_TEST_GROUP at a time, in their listed order
# (entries "<program>/1", "<program>/2", ...; the tests labelled tsan apart from the others),
# while a test that the tree's cost list (tests/test-costs/<tree>.txt, where <tree> is the
# build folder's name) gives HEX_TEST_ALONE_SECONDS or more keeps an entry of its own under its
# own name, so that ctest spreads the long ones over the cores. A group that fails names its
# failed tests in its output. HEX_TEST_GROUP=1 gives every test an entry.
#
# At configure time hex_add_test_groups(TARGET ...) writes the script that ctest runs before
# the tests (as gtest_discover_tests' PRE_TEST mode does): it lists the program's tests and
# writes the entries anew whenever the program, the cost list or the script changed.

set(HEX_TEST_GROUP 16 CACHE STRING "Short tests that one ctest entry runs (1: an entry a test)")
set(HEX_TEST_ALONE_SECONDS 1 CACHE STRING "A test listed with this many seconds or more runs alone")
set(_HEX_TEST_GROUPS_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

# hex_add_test_groups(TARGET TIMEOUT <s> LABELS <label>... [TSAN_TESTS <regex>])
function(hex_add_test_groups target)
  cmake_parse_arguments(ARG "" "TIMEOUT;TSAN_TESTS" "LABELS" ${ARGN})
  get_filename_component(tree "${CMAKE_BINARY_DIR}" NAME)
  set(costs "${PROJECT_SOURCE_DIR}/tests/test-costs/${tree}.txt")
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  string(CONCAT content
    "if(EXISTS [==[$<TARGET_FILE:${target}>]==])\n"
    "  set(_out [==[${base}_groups.cmake]==])\n"
    "  if(NOT EXISTS \"\${_out}\"\n"
    "     OR NOT \"\${_out}\" IS_NEWER_THAN [==[$<TARGET_FILE:${target}>]==]\n"
    "     OR NOT \"\${_out}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\"\n"
    "     OR NOT \"\${_out}\" IS_NEWER_THAN [==[${_HEX_TEST_GROUPS_SCRIPT}]==]\n"
    "     OR (EXISTS [==[${costs}]==] AND NOT \"\${_out}\" IS_NEWER_THAN [==[${costs}]==]))\n"
    "    include([==[${_HEX_TEST_GROUPS_SCRIPT}]==])\n"
    "    hex_write_test_groups(\n"
    "      NAME [==[${target}]==]\n"
    "      EXECUTABLE [==[$<TARGET_FILE:${target}>]==]\n"
    "      WORKDIR [==[${CMAKE_BINARY_DIR}]==]\n"
    "      OUTPUT \"\${_out}\"\n"
    "      TIMEOUT [==[${ARG_TIMEOUT}]==]\n"
    "      LABELS [==[${target};${ARG_LABELS}]==]\n"
    "      TSAN_TESTS [==[${ARG_TSAN_TESTS}]==]\n"
    "      COSTS [==[${costs}]==]\n"
    "      GROUP [==[${HEX_TEST_GROUP}]==]\n"
    "      ALONE_SECONDS [==[${HEX_TEST_ALONE_SECONDS}]==])\n"
    "  endif()\n"
    "  include(\"\${_out}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()

# _hex_test_entry(<name> <filter> <labels> <alone: 1 or 0>): appends one entry to `script`.
# (ctest reads these files under CMake's oldest policies: no boolean constants in if().)
macro(_hex_test_entry entry filter labels alone)
  string(APPEND script
    "add_test([==[${entry}]==] [==[${ARG_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${entry}]==] PROPERTIES WORKING_DIRECTORY [==[${ARG_WORKDIR}]==]"
    " TIMEOUT ${ARG_TIMEOUT} LABELS [==[${labels}]==]")
  # A test of its own that skips is reported skipped; a group passes on its other tests.
  if("${alone}" STREQUAL "1")
    string(APPEND script " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]")
  endif()
  string(APPEND script ")\n")
endmacro()

# _hex_flush_group(<plain|tsan>): the entry of the short tests gathered in `short_<flag>`.
macro(_hex_flush_group flag)
  list(LENGTH short_${flag} count)
  if(count GREATER 0)
    set(labels "${ARG_LABELS}")
    if("${flag}" STREQUAL "tsan")
      set(labels "${ARG_LABELS};tsan")
    endif()
    string(JOIN ":" filter ${short_${flag}})
    if(count EQUAL 1)
      set(entry "${filter}")
    else()
      math(EXPR groups "${groups} + 1")
      set(entry "${ARG_NAME}/${groups}")
    endif()
    _hex_test_entry("${entry}" "${filter}" "${labels}" 0)
    set(short_${flag} "")
  endif()
endmacro()

# hex_write_test_groups(EXECUTABLE ... WORKDIR ... OUTPUT ... TIMEOUT ... LABELS ... TSAN_TESTS ...
#                       COSTS ... GROUP ... ALONE_SECONDS ...): run by ctest (see above).
function(hex_write_test_groups)
  cmake_parse_arguments(ARG "" "NAME;EXECUTABLE;WORKDIR;OUTPUT;TIMEOUT;TSAN_TESTS;COSTS;GROUP;ALONE_SECONDS" "LABELS" ${ARGN})
  execute_process(COMMAND "${ARG_EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${ARG_WORKDIR}" TIMEOUT 60
    OUTPUT_VARIABLE listing RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARG_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}")
  endif()
  if(NOT ARG_GROUP GREATER 0)
    set(ARG_GROUP 1)
  endif()
  # The tests the cost list gives ALONE_SECONDS or more ("name runs seconds" lines).
  if(EXISTS "${ARG_COSTS}")
    file(STRINGS "${ARG_COSTS}" cost_lines REGEX "^[^# ]+ [0-9]+ [0-9.]+$")
    foreach(line IN LISTS cost_lines)
      string(REGEX MATCH "^([^ ]+) [0-9]+ ([0-9.]+)$" _ "${line}")
      if(CMAKE_MATCH_2 GREATER_EQUAL ARG_ALONE_SECONDS)
        set("alone:${CMAKE_MATCH_1}" TRUE)
      endif()
    endforeach()
  endif()
  # The listing: "Suite." lines, each followed by "  Test" lines; a parameterised suite or test
  # carries its parameter after "  # ". gtest's names hold no ';', brackets or spaces.
  string(REGEX REPLACE " +#[^\n]*" "" listing "${listing}")
  string(REPLACE ";" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(script "")
  set(suite "")
  set(groups 0)
  set(short_plain "")
  set(short_tsan "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ]+)\\.$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(suite AND line MATCHES "^  ([^ ]+)$")
      set(test "${suite}.${CMAKE_MATCH_1}")
      set(flag plain)
      set(labels "${ARG_LABELS}")
      if(ARG_TSAN_TESTS AND test MATCHES "${ARG_TSAN_TESTS}")
        set(flag tsan)
        set(labels "${ARG_LABELS};tsan")
      endif()
      if(ARG_GROUP EQUAL 1 OR DEFINED "alone:${test}")
        _hex_test_entry("${test}" "${test}" "${labels}" 1)
      else()
        list(APPEND short_${flag} "${test}")
        list(LENGTH short_${flag} count)
        if(count EQUAL ARG_GROUP)
          _hex_flush_group(${flag})
        endif()
      endif()
    endif()
  endforeach()
  _hex_flush_group(plain)
  _hex_flush_group(tsan)
  file(WRITE "${ARG_OUTPUT}" "${script}")
endfunction()
