# penloom_library(NAME SOURCES ... [DEPS ...])
#   The library of one folder, static (shared with PENLOOM_SHARED_LIBRARIES);
#   the project root is its include root, so headers are included as
#   "platform/dispatch/Task.h".
function(penloom_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(PENLOOM_SHARED_LIBRARIES)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# penloom_link_back(NAME LIBRARY)
#   NAME uses LIBRARY, which itself builds on NAME: a cycle that static
#   libraries resolve on the link line. Shared libraries cannot be built in a
#   cycle, so there NAME keeps LIBRARY's symbols undefined and whatever links
#   NAME links LIBRARY too.
function(penloom_link_back name library)
  if(PENLOOM_SHARED_LIBRARIES)
    target_link_libraries(${name} INTERFACE ${library})
  else()
    target_link_libraries(${name} PUBLIC ${library})
  endif()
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
