# Run by CTest as it starts (see add_layer_tests): declares one test for each run of up to
# `per_process` tests of one suite that `executable --gtest_list_tests` lists.
execute_process(COMMAND "${executable}" --gtest_list_tests "--gtest_filter=${filter}"
                WORKING_DIRECTORY "${directory}" OUTPUT_VARIABLE listing RESULT_VARIABLE status
                TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${executable} could not list its tests (${status}):\n${listing}")
endif()

# A semicolon would split a line in two.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(suite)
set(group)
set(count 0)
set(number 0)
macro(declare_group)
  if(group)
    math(EXPR number "${number} + 1")
    list(JOIN group ":" joined)
    string(REGEX REPLACE "\\.$" "" name "${suite}")
    add_test("${name}.${number}" "${executable}" "--gtest_filter=${joined}")
    set_tests_properties("${name}.${number}" PROPERTIES WORKING_DIRECTORY "${directory}")
  endif()
  set(group)
  set(count 0)
endmacro()

foreach(line IN LISTS lines)
  # Parameters and types are given after the name, behind a '#'.
  string(REGEX REPLACE " *#.*" "" line "${line}")
  if(line MATCHES "^  (.+)$")
    list(APPEND group "${suite}${CMAKE_MATCH_1}")
    math(EXPR count "${count} + 1")
    if(count EQUAL per_process)
      declare_group()
    endif()
  elseif(line MATCHES "^[^ ].*\\.$")
    declare_group()
    set(suite "${line}")
    set(number 0)
  endif()
endforeach()
declare_group()
