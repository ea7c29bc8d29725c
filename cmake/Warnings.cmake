# Warnings for the project's own targets.
function(tessaro_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  endif()
endfunction()

# A GoogleTest executable registered with CTest.
function(tessaro_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  tessaro_warnings(${name})
  # No test reads the Settings.ini of whoever runs the tests.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/no-user-config")
endfunction()

# A module's test folder. Windows builds carry no tests: they run on the
# Linux host, and the Windows programs under Wine from there.
macro(tessaro_tests_subdirectory dir)
  if(NOT CMAKE_SYSTEM_NAME STREQUAL "Windows")
    add_subdirectory(${dir})
  endif()
endmacro()
