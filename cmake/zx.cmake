# Helpers shared by the source, test and tool folders.
set(ZX_LIBS "" CACHE INTERNAL "")

# The precompiled header (json, SDL and the standard library) is built once
# in zx_pch and reused by every library, test and tool.
function(zx_pch)
  add_library(zx_pch STATIC ${CMAKE_SOURCE_DIR}/src/pch.cpp)
  target_link_libraries(zx_pch PUBLIC zx_flags)
  target_precompile_headers(zx_pch PRIVATE ${CMAKE_SOURCE_DIR}/src/pch.h)
endfunction()

# zx_add_lib(name dir): a static library of every .cpp directly in dir.
function(zx_add_lib name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  add_library(zx_${name} STATIC ${srcs})
  target_link_libraries(zx_${name} PUBLIC zx_flags)
  target_precompile_headers(zx_${name} REUSE_FROM zx_pch)
  set(ZX_LIBS ${ZX_LIBS} zx_${name} CACHE INTERNAL "")
endfunction()

# zx_add_test(name dir): one GoogleTest binary of every .cpp in dir. ctest
# runs each test in its own process; run whole, the binary puts the globals
# back before each test (tests/support/fresh_state.cpp).
function(zx_add_test name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  target_link_libraries(test_${name} PRIVATE zx_all zx_testsupport GTest::gtest)
  target_precompile_headers(test_${name} REUSE_FROM zx_pch)
  gtest_discover_tests(test_${name}
    DISCOVERY_TIMEOUT 60
    # gtest_discover_tests splits list values into separate arguments, so
    # each property carries one variable; the SDL drivers are set by
    # tests/support/main.cpp.
    PROPERTIES ENVIRONMENT "ZX_TESTSERVER=$<TARGET_FILE:zx_testserver>"
               ENVIRONMENT_MODIFICATION "ZX_MKPACK=set:$<TARGET_FILE:mkpack>")
endfunction()
