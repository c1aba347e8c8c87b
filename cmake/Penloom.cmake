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
  # Fuzz targets are guided by the coverage of the code they reach, which is
  # the libraries'; the test programs' own code goes without (it costs about a
  # third of their compile time).
  if(PENLOOM_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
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

# penloom_test(NAME SOURCES ... [DEPS ...] [DEFINITIONS ...] [NEEDS ...])
#   One group of GoogleTest tests, registered with CTest as the test NAME.
#   The tests of one folder under tests/ (tests/platform, tests/compose, ...)
#   are compiled into one program, penloom_tests_<folder>, so that the headers
#   and templates they share are compiled once per unity batch rather than once
#   per group; the test NAME runs that program on its own sources' suites only,
#   so each group still runs alone in a process of its own, as before.
#   DEFINITIONS are compile definitions and NEEDS targets to build first; both
#   apply to the whole program.
function(penloom_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;DEFINITIONS;NEEDS" ${ARGN})
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" folder "${relative}")
  set(program penloom_tests_${folder})

  set(filters "")
  foreach(source IN LISTS ARG_SOURCES)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    set_property(GLOBAL APPEND PROPERTY PENLOOM_TEST_SOURCES_${folder} ${source})
    file(STRINGS ${source} lines REGEX "^[ \t]*TEST(_F|_P)?\\([ \t]*[A-Za-z0-9_]+")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "^[ \t]*TEST(_F|_P)?\\([ \t]*([A-Za-z0-9_]+)" matched "${line}")
      # Parameterised suites run under their instantiation's prefix.
      if(CMAKE_MATCH_1 STREQUAL "_P")
        list(APPEND filters "*/${CMAKE_MATCH_2}.*")
      else()
        list(APPEND filters "${CMAKE_MATCH_2}.*")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES filters)
  if(NOT filters)
    message(FATAL_ERROR "penloom_test(${name}): no tests found in its sources")
  endif()
  list(JOIN filters ":" filter)

  set_property(GLOBAL APPEND PROPERTY PENLOOM_TEST_FOLDERS ${folder})
  set_property(GLOBAL APPEND PROPERTY PENLOOM_TEST_DEPS_${folder} ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY PENLOOM_TEST_DEFINITIONS_${folder} ${ARG_DEFINITIONS})
  set_property(GLOBAL APPEND PROPERTY PENLOOM_TEST_NEEDS_${folder} ${ARG_NEEDS})

  add_test(NAME ${name} COMMAND ${program} --gtest_filter=${filter})
  # Each test gets configuration, state and runtime directories of its own, so
  # no test reads or writes the files of the user running it.
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  file(MAKE_DIRECTORY ${home}/config ${home}/state ${home}/runtime)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
    "XDG_CONFIG_HOME=${home}/config;XDG_STATE_HOME=${home}/state;XDG_RUNTIME_DIR=${home}/runtime")
endfunction()

# penloom_test_programs()
#   Builds the programs the penloom_test calls gathered; called once, after
#   every test folder has been read.
function(penloom_test_programs)
  get_property(folders GLOBAL PROPERTY PENLOOM_TEST_FOLDERS)
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    set(program penloom_tests_${folder})
    foreach(kind IN ITEMS SOURCES DEPS DEFINITIONS NEEDS)
      get_property(${kind} GLOBAL PROPERTY PENLOOM_TEST_${kind}_${folder})
      list(REMOVE_DUPLICATES ${kind})
    endforeach()
    add_executable(${program} ${SOURCES})
    target_link_libraries(${program} PRIVATE ${DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    if(DEFINITIONS)
      target_compile_definitions(${program} PRIVATE ${DEFINITIONS})
    endif()
    if(NEEDS)
      add_dependencies(${program} ${NEEDS})
    endif()
  endforeach()
endfunction()
