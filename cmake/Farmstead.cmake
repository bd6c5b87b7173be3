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
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "FARMSTEAD_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
