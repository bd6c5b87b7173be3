# The browser build (configured with emcmake). Emscripten's own sysroot replaces /usr/include, so
# the few header-only libraries the game uses are reached through a folder of symlinks to just
# them; pulling in all of /usr/include would mix the host's C library into the browser's.
if(NOT EMSCRIPTEN)
  return()
endif()

set(FARMSTEAD_TESTS OFF CACHE BOOL "" FORCE)
set(FARMSTEAD_BENCH OFF CACHE BOOL "" FORCE)

set(web_include ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_include})
foreach(lib glm stb)
  if(EXISTS /usr/include/${lib} AND NOT EXISTS ${web_include}/${lib})
    file(CREATE_LINK /usr/include/${lib} ${web_include}/${lib} SYMBOLIC)
  endif()
endforeach()
include_directories(SYSTEM ${web_include})

# Size first: the page downloads all of it. No exceptions are caught in the browser build (the
# save reader bounds every size before allocating).
add_compile_options(-Oz)
# clang 14 finds the coroutine machinery in std::experimental (platform/compat/coroutine.h) and
# warns at every routine that the fallback goes away in later releases.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-Oz -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432)
