# The web build: emscripten's compiler and its own libc++, GL, AL and GLFW. Debian's header-only
# libraries join through links in the build tree, so no other header of /usr/include (built for
# the host's libc) is ever seen by the web compiler.
set(VX_WEB ON)
set(VX_BUILD_DESKTOP OFF CACHE BOOL "" FORCE)
set(VX_BUILD_BENCH OFF CACHE BOOL "" FORCE)
# The unit tests run natively; the web build is checked against the native one by its output.
set(VX_BUILD_TESTS OFF CACHE BOOL "" FORCE)

set(VX_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${VX_WEB_INCLUDE})
foreach(library stb glm)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: run tools/setup-deps")
  endif()
  file(CREATE_LINK /usr/include/${library} ${VX_WEB_INCLUDE}/${library} SYMBOLIC)
endforeach()
set(GLM_INCLUDE_DIR ${VX_WEB_INCLUDE})

# The linker's JavaScript optimiser loads Debian's acorn, which node finds only on this path.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The console reports mistakes by exception, which wasm only has when asked for at both steps.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# Its clang finds coroutines under std::experimental only and says that will change; the
# `coroutine` header of src/platform/web/include is that bridge until the library catches up.
add_compile_options(-Wno-deprecated-experimental-coroutine)

add_library(vx_stb STATIC ${PROJECT_SOURCE_DIR}/src/platform/web/stb_library.cpp)
target_include_directories(vx_stb SYSTEM PUBLIC ${VX_WEB_INCLUDE})
# Third-party code: our warning flags are not applied to it.
target_compile_options(vx_stb PRIVATE -w)

# A program for node: real files through node's own file system, the exit status handed back.
function(vx_node_program target)
  set(prelude ${PROJECT_SOURCE_DIR}/cmake/node_prelude.js)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
                      -sENVIRONMENT=node --extern-pre-js=${prelude})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${prelude})
endfunction()
