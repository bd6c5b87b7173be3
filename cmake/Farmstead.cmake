find_package(Threads REQUIRED)

# Precompiled headers: one for the game's libraries and programs, one for the tests (adds
# GoogleTest, whose targets also add a definition). Every target reuses one of the two, so each is
# compiled once per build; the flags are global, so they match.
if(FARMSTEAD_PCH)
  add_library(farmstead_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(farmstead_pch PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(farmstead_pch PRIVATE Threads::Threads)
  target_precompile_headers(farmstead_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_runtime.h)
endif()

# farmstead_pch(TARGET runtime|tests): TARGET compiles with that precompiled header.
function(farmstead_pch target kind)
  if(NOT FARMSTEAD_PCH)
    return()
  endif()
  if(kind STREQUAL "tests")
    if(NOT TARGET farmstead_test_pch)
      find_package(GTest REQUIRED)
      add_library(farmstead_test_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
      target_include_directories(farmstead_test_pch PRIVATE ${CMAKE_SOURCE_DIR}/src)
      target_link_libraries(farmstead_test_pch PRIVATE Threads::Threads GTest::gtest GTest::gmock)
      target_precompile_headers(farmstead_test_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_tests.h)
    endif()
    target_precompile_headers(${target} REUSE_FROM farmstead_test_pch)
  else()
    target_precompile_headers(${target} REUSE_FROM farmstead_pch)
  endif()
endfunction()

# farmstead_library(NAME DIRS DEPS...): one static library from every .cpp below the listed src/
# folders (a ;-list), with src/ as the include root.
function(farmstead_library name dirs)
  set(srcs "")
  foreach(dir ${dirs})
    file(GLOB_RECURSE more CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND srcs ${more})
  endforeach()
  add_library(${name} STATIC ${srcs} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
  farmstead_pch(${name} runtime)
endfunction()

# farmstead_tests(NAME DIRS DEPS...): one GoogleTest executable from every .cpp below the listed
# tests/ folders.
function(farmstead_tests name dirs)
  set(srcs "")
  foreach(dir ${dirs})
    file(GLOB_RECURSE more CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
    list(APPEND srcs ${more})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest_main GTest::gmock)
  farmstead_pch(${name} tests)
  # Tests that set no data folder get one in the build tree, never the player's own (whose
  # stored choices, such as reduced motion, would change what they see).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT
      "FARMSTEAD_SOURCE_DIR=${CMAKE_SOURCE_DIR};XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data-home")
endfunction()
