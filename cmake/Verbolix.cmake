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

# Unit tests: one executable per test folder, discovered by CTest.
# verbolix_test(name SOURCES ... LIBS ... [LABELS ...] [ENV ...])
function(verbolix_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  set(props "")
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  list(APPEND props ENVIRONMENT "SDL_AUDIODRIVER=dummy;VERBOLIX_SOURCE_DIR=${CMAKE_SOURCE_DIR};VERBOLIX_DATA_DIR=${VERBOLIX_DATA_DIR};VERBOLIX_BINARY_DIR=${CMAKE_BINARY_DIR};${T_ENV}")
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()
