# Helpers shared by the source, test and tool folders.
set(ZX_LIBS "" CACHE INTERNAL "")

# The precompiled header (json, SDL and the standard library) is built once
# in zx_pch and reused by every library, test and tool.
function(zx_pch)
  add_library(zx_pch STATIC ${CMAKE_SOURCE_DIR}/src/pch.cpp)
  target_link_libraries(zx_pch PUBLIC zx_flags)
  target_precompile_headers(zx_pch PRIVATE ${CMAKE_SOURCE_DIR}/src/pch.h)
endfunction()

# zx_add_lib(name dir): a static library of every .cpp directly in dir. It
# links the library added before it, the floor below, so a link line names
# the libraries top first and every call is resolved downward in one pass.
function(zx_add_lib name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  # The program's entry point is the executable's own source.
  list(FILTER srcs EXCLUDE REGEX "/src/app/main\\.cpp$")
  add_library(zx_${name} STATIC ${srcs})
  target_link_libraries(zx_${name} PUBLIC zx_flags)
  if(ZX_LIBS)
    list(GET ZX_LIBS -1 below)
    target_link_libraries(zx_${name} PUBLIC ${below})
  endif()
  target_precompile_headers(zx_${name} REUSE_FROM zx_pch)
  set(ZX_LIBS ${ZX_LIBS} zx_${name} CACHE INTERNAL "")
endfunction()

# zx_add_test(name dir [SHARDS n]): one GoogleTest binary of every .cpp in
# dir. ctest runs the binary whole, split into n shards (GoogleTest's own
# sharding; ZX_TEST_SHARDS when not given), so every test also runs after
# the others of its shard: the binary puts the globals back before each test
# (tests/support/fresh_state.cpp). A binary whose tests take long gets more
# shards, so that no ctest entry holds the run up at its end. One test alone:
# the binary with --gtest_filter.
set(ZX_TEST_SHARDS 3 CACHE STRING "ctest entries a test binary is split into unless it names its own count")
function(zx_add_test name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "SHARDS;COST" "")
  set(shards ${ZX_TEST_SHARDS})
  if(arg_SHARDS)
    set(shards ${arg_SHARDS})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  # In a unity build the test files are batched like the libraries: each
  # test file on its own costs seconds of fixed compile time (GoogleTest,
  # json and the sanitizers), far more than most of its cases. File-local
  # helpers therefore carry names no other test file of the folder uses.
  target_link_libraries(test_${name} PRIVATE zx_all zx_testsupport GTest::gtest)
  # A folder's test files are one batch, however many: their names are
  # already kept apart, and each batch more paid the fixed cost again.
  set_target_properties(test_${name} PROPERTIES UNITY_BUILD_BATCH_SIZE 0)
  target_precompile_headers(test_${name} REUSE_FROM zx_test_pch)
  set_property(TARGET test_${name} APPEND PROPERTY LINK_DEPENDS ${ZX_TEST_RUN_DEPENDS})
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}/${shard} COMMAND test_${name})
    # The SDL drivers are set by tests/support/main.cpp.
    set_tests_properties(${name}/${shard} PROPERTIES ENVIRONMENT
      "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard};ZX_TESTSERVER=$<TARGET_FILE:zx_testserver>;ZX_MKPACK=$<TARGET_FILE:mkpack>")
    # A fresh build has no timings of ctest's own: the entries given a cost
    # (about their seconds on two cores) start first, so that none of them
    # is left running alone at the end.
    if(arg_COST)
      set_tests_properties(${name}/${shard} PROPERTIES COST ${arg_COST})
    endif()
  endforeach()
endfunction()

# zx_room_sources(var room…): the sources of each room of a tool, a folder
# beside the calling CMakeLists.txt, in the order given (bottom floor first).
function(zx_room_sources var)
  set(all "")
  foreach(room ${ARGN})
    file(GLOB room_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.cpp)
    list(APPEND all ${room_sources})
  endforeach()
  set(${var} ${all} PARENT_SCOPE)
endfunction()

# zx_generated_objects(lib source): a source a build-time tool writes,
# compiled as an object library of its own and archived into lib. The tool's
# command then belongs to a target that links nothing, so it waits only for
# the tool: attached to lib itself, it would wait for every library below lib
# that has such a command, and every object of lib would wait for it in turn.
function(zx_generated_objects lib src)
  get_filename_component(stem ${src} NAME_WE)
  set(objects ${lib}_${stem})
  set_source_files_properties(${src} PROPERTIES GENERATED ON)
  add_library(${objects} OBJECT ${src})
  target_link_libraries(${objects} PRIVATE zx_flags)
  set_target_properties(${objects} PROPERTIES UNITY_BUILD OFF)
  target_sources(${lib} PRIVATE $<TARGET_OBJECTS:${objects}>)
endfunction()
