# Helpers shared by every folder of the build.
#
# The data directory is built by the 'data' target. Each folder that produces
# data files makes its own custom target and registers it here; the root file
# then makes 'data' depend on all of them.

define_property(GLOBAL PROPERTY VERBOLIX_DATA_TARGETS
  BRIEF_DOCS "targets that fill the data directory" FULL_DOCS "see cmake/Verbolix.cmake")

function(verbolix_add_data target)
  set_property(GLOBAL APPEND PROPERTY VERBOLIX_DATA_TARGETS ${target})
endfunction()

# A program that lives inside the data directory (Game, setup): both run with
# the data directory as their working directory.
function(verbolix_program_in_data target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VERBOLIX_DATA_DIR})
endfunction()

function(verbolix_finish_data)
  get_property(targets GLOBAL PROPERTY VERBOLIX_DATA_TARGETS)
  add_custom_target(data ALL)
  if(targets)
    add_dependencies(data ${targets})
  endif()
endfunction()

# Tests: one executable per call and one CTest entry per executable (a
# process per test case would cost many times the cases themselves).
# verbolix_test(name SOURCES ... LIBS ... [LABELS ...])
# Test code finds the tree through the environment variables
# VERBOLIX_SOURCE_DIR, VERBOLIX_DATA_DIR and VERBOLIX_BINARY_DIR (set by the
# shared test main) or the macros of the same names. Label "gl" or "e2e" for
# tests that open an OpenGL window (leak checking off: driver noise).
function(verbolix_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  # A test whose sources are still being written is left out, not fatal to
  # the whole configuration.
  foreach(src ${T_SOURCES})
    if(NOT IS_ABSOLUTE ${src})
      set(src ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    endif()
    if(NOT EXISTS ${src})
      message(WARNING "test ${name} left out: ${src} does not exist")
      return()
    endif()
  endforeach()
  add_executable(${name} ${T_SOURCES} ${CMAKE_SOURCE_DIR}/tests/testmain.cpp)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    VERBOLIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VERBOLIX_DATA_DIR="${VERBOLIX_DATA_DIR}"
    VERBOLIX_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if("gl" IN_LIST T_LABELS OR "e2e" IN_LIST T_LABELS)
    target_compile_definitions(${name} PRIVATE VERBOLIX_TEST_NOLEAKS)
  endif()
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()
