# Test registration for both layers.
#
# Natively, GoogleTest comes from Debian's package and every case is its own CTest test.
# For Windows targets GoogleTest is built from Debian's sources with the MinGW compiler,
# and each test executable is one CTest test run through Wine in a private prefix that
# the fixture "wine_prefix" creates under the build tree and tears down at the end.
include(CTest)

if(WIN32)
  set(VORTELO_WINE_PREFIX "${CMAKE_BINARY_DIR}/wineprefix")
  set(VORTELO_WINE_RUN "${CMAKE_SOURCE_DIR}/tests/support/wine_run.sh")
  set(CMAKE_CROSSCOMPILING_EMULATOR "${VORTELO_WINE_RUN};${VORTELO_WINE_PREFIX};${VORTELO_WINEARCH}")

  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

  add_test(NAME wine_prefix_up
           COMMAND ${CMAKE_SOURCE_DIR}/tests/support/wine_prefix.sh up ${VORTELO_WINE_PREFIX} ${VORTELO_WINEARCH})
  add_test(NAME wine_prefix_down
           COMMAND ${CMAKE_SOURCE_DIR}/tests/support/wine_prefix.sh down ${VORTELO_WINE_PREFIX} ${VORTELO_WINEARCH})
  set_tests_properties(wine_prefix_up PROPERTIES FIXTURES_SETUP wine_prefix)
  set_tests_properties(wine_prefix_down PROPERTIES FIXTURES_CLEANUP wine_prefix)
else()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# vortelo_add_test(NAME SOURCES... LIBS...)
# A test of portable code runs natively and, in the Windows builds, under Wine as well,
# so the shipped arithmetic is checked too. Tests of Win32 code are added only inside
# if(WIN32) blocks by their callers.
function(vortelo_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBS")
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vortelo_test_support GTest::gtest_main)
  if(WIN32)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine_prefix TIMEOUT 120)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30)
  endif()
endfunction()
