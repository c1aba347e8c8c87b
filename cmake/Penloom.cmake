# penloom_library(NAME SOURCES ... [DEPS ...])
#   A static library of one folder; the project root is its include root, so
#   headers are included as "platform/dispatch/Task.h".
function(penloom_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# penloom_test(NAME SOURCES ... [DEPS ...])
#   One GoogleTest program, registered with CTest as one test.
function(penloom_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  # Each test program gets configuration, state and runtime directories of its
  # own, so no test reads or writes the files of the user running it.
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  file(MAKE_DIRECTORY ${home}/config ${home}/state ${home}/runtime)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
    "XDG_CONFIG_HOME=${home}/config;XDG_STATE_HOME=${home}/state;XDG_RUNTIME_DIR=${home}/runtime")
endfunction()
