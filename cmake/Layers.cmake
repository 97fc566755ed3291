# precompile(<target> [<header>...]): parses the common standard headers, and the given ones, once
# for the whole target. Headers go in angle brackets, which keeps the checkout's path out of the
# result, so that ccache can share it.
function(precompile target)
  if(WICKHOLLOW_PCH)
    target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <cmath> <deque> <functional> <map> <memory> <optional> <set> <span>
      <string> <string_view> <unordered_map> <unordered_set> <variant> <vector> <fmt/core.h> ${ARGN})
    # Through a precompiled header GCC 12 sees overflows in std::string that are not there, and,
    # optimising, uninitialised members in a variant or an optional that is always set.
    target_compile_options(${target} PRIVATE
      $<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
                               -Wno-maybe-uninitialized>)
  endif()
endfunction()

# add_layer(<folder> [PUBLIC ...] [PRIVATE ...]): the library wickhollow_<folder>, made of every
# source under src/<folder>.
function(add_layer folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  add_library(wickhollow_${folder} STATIC ${sources})
  target_include_directories(wickhollow_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(wickhollow_${folder} ${ARGN})
endfunction()

# add_layer_tests(<folder> [EXCEPT <filter>] <libraries>...): the executable <folder>_tests, made
# of every source under tests/<folder>, and its tests for CTest, but for those that the GoogleTest
# filter after EXCEPT matches, which the caller declares with their own properties.
function(add_layer_tests folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${folder}_tests ${sources})
  target_include_directories(${folder}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${folder}_tests PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gmock_main)
  precompile(${folder}_tests <gmock/gmock.h> <gtest/gtest.h>)
  set(filter "*")
  if(arg_EXCEPT)
    set(filter "-${arg_EXCEPT}")
  endif()
  # Most of a build's time goes on the tests' own files, most of a test's time on the game's code.
  if(WICKHOLLOW_SANITIZE)
    # The tests' code is not checked for temporaries used after their end, nor for each member
    # call's dynamic type, alignment and null, which more than doubled the time to compile it; the
    # game's code keeps every check.
    target_compile_options(${folder}_tests PRIVATE -fno-sanitize-address-use-after-scope
                                                   -fno-sanitize=vptr,alignment,null)
  elseif(CMAKE_BUILD_TYPE STREQUAL "Release")
    target_compile_options(${folder}_tests PRIVATE -O1)
  endif()
  # A test process takes about as long to get ready as a room's test takes to run, so each runs a
  # few tests of one suite in turn.
  set(declaring ${CMAKE_CURRENT_BINARY_DIR}/${folder}_tests_grouped.cmake)
  file(GENERATE OUTPUT ${declaring} CONTENT "set(executable \"$<TARGET_FILE:${folder}_tests>\")
set(filter \"${filter}\")
set(directory \"${CMAKE_CURRENT_BINARY_DIR}\")
set(per_process 4)
include(\"${PROJECT_SOURCE_DIR}/cmake/grouped_tests.cmake\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${declaring})
endfunction()
