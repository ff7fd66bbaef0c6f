# Cross-compiles for wasm with Debian's emscripten. Libraries are found only in the sysroot that
# tools/web-deps.sh builds: $DRALEN_WEB_DEPS/sysroot, by default build/web-deps/sysroot.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(DEFINED ENV{DRALEN_WEB_DEPS})
  set(DRALEN_WEB_SYSROOT "$ENV{DRALEN_WEB_DEPS}/sysroot")
else()
  get_filename_component(DRALEN_WEB_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build/web-deps/sysroot" ABSOLUTE)
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${DRALEN_WEB_SYSROOT}")
# pkg-config must not fall back on the machine's own (native) libraries.
set(ENV{PKG_CONFIG_LIBDIR} "${DRALEN_WEB_SYSROOT}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# emcc's JavaScript optimiser needs Debian's acorn module, which a node from elsewhere does not look for.
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# emcc runs clang through ccache where there is one, so a rebuild of unchanged sources costs only
# emcc's own start-up, in a fresh clone elsewhere too (paths count from the source folder).
find_program(DRALEN_CCACHE ccache)
if(DRALEN_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER env EM_COMPILER_WRAPPER=${DRALEN_CCACHE} CCACHE_BASEDIR=${CMAKE_SOURCE_DIR})
  set(CMAKE_CXX_COMPILER_LAUNCHER env EM_COMPILER_WRAPPER=${DRALEN_CCACHE} CCACHE_BASEDIR=${CMAKE_SOURCE_DIR})
endif()
