# The browser build (configured with emcmake). Emscripten's own sysroot replaces /usr/include, so
# the few header-only libraries the game uses are reached through a folder of symlinks to just
# them; pulling in all of /usr/include would mix the host's C library into the browser's.
if(NOT EMSCRIPTEN)
  return()
endif()

set(FARMSTEAD_TESTS OFF CACHE BOOL "" FORCE)
set(FARMSTEAD_BENCH OFF CACHE BOOL "" FORCE)
# The browser app has its own device parts (WebGL2 through the GL backend); the window's GLFW and
# OpenAL packages are the host's and are never looked for.
set(FARMSTEAD_WINDOW OFF CACHE BOOL "" FORCE)
# Emscripten sets its size macros per compile, which a shared precompiled header cannot follow.
set(FARMSTEAD_PCH OFF CACHE BOOL "" FORCE)

set(web_include ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_include})
foreach(lib glm stb nlohmann)
  if(EXISTS /usr/include/${lib} AND NOT EXISTS ${web_include}/${lib})
    file(CREATE_LINK /usr/include/${lib} ${web_include}/${lib} SYMBOLIC)
  endif()
endforeach()
include_directories(SYSTEM ${web_include})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)

# Size first: the page downloads all of it. No exceptions are caught in the browser build (the
# save reader bounds every size before allocating).
add_compile_options(-Oz)
# Whole-program optimisation: the linker sees every library at once, drops what nothing reaches
# and folds the rest.
add_compile_options(-flto)
add_link_options(-flto)
# clang 14 finds the coroutine machinery in std::experimental (platform/compat/coroutine.h) and
# warns at every routine that the fallback goes away in later releases.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The small allocator (the game allocates at loads, not per frame) and the browser's own text
# decoder, both for size.
add_link_options(-Oz -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sMALLOC=emmalloc
                 -sTEXTDECODER=2)
