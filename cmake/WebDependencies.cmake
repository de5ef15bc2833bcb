# The browser build's dependencies: SDL2, SDL2_mixer, SDL2_ttf, FreeType and Bullet built for
# WebAssembly by scripts/web-libraries into TETHER_WEB_PREFIX; the header-only libraries and
# GoogleTest's sources from the same Debian packages as the desktop build. Every target keeps the
# desktop build's name, so the rest of the tree is the same.
set(TETHER_WEB_PREFIX "" CACHE PATH "Where scripts/web-libraries installed the web libraries")
if(NOT EXISTS "${TETHER_WEB_PREFIX}/done")
  message(FATAL_ERROR "No web libraries at TETHER_WEB_PREFIX='${TETHER_WEB_PREFIX}' (run scripts/web)")
endif()
# emscripten's sysroot has an sdl2-config.cmake of its own that asks for its download-only port.
list(PREPEND CMAKE_FIND_ROOT_PATH ${TETHER_WEB_PREFIX})
list(PREPEND CMAKE_PREFIX_PATH ${TETHER_WEB_PREFIX})
# A build folder made with another prefix (an older recipe) must not keep the libraries it found.
if(NOT TETHER_WEB_PREFIX STREQUAL TETHER_WEB_PREFIX_FOUND)
  foreach(var SDL2_DIR SDL2_mixer_DIR SDL2_ttf_DIR freetype_DIR FREETYPE_INCLUDE_DIR_freetype2
              FREETYPE_INCLUDE_DIR_ft2build FREETYPE_LIBRARY_RELEASE FREETYPE_LIBRARY_DEBUG)
    unset(${var} CACHE)
  endforeach()
  set(TETHER_WEB_PREFIX_FOUND ${TETHER_WEB_PREFIX} CACHE INTERNAL "")
endif()
set(SDL2_DIR ${TETHER_WEB_PREFIX}/lib/cmake/SDL2)

# The game throws and catches (scene and settings errors): keep C++ exceptions on.
add_compile_options(-fexceptions)
# LLVM 14 finds the coroutine machinery under std::experimental (see platform/core/Coroutine.hpp)
# and says so at every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
# Build-time tools and test programs run under node; its fetch would stand in the way of
# emscripten's own file loading.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node --no-experimental-fetch)
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

foreach(pkg SDL2 SDL2_mixer SDL2_ttf)
  find_package(${pkg} CONFIG REQUIRED)
endforeach()
foreach(lib SDL2 SDL2_mixer SDL2_ttf)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()

# Header-only Debian packages, seen through one folder of links: the whole of /usr/include
# would hide emscripten's own C library headers.
set(TETHER_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
foreach(dir glm nlohmann stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "Missing /usr/include/${dir} (run scripts/install-deps)")
  endif()
  file(MAKE_DIRECTORY ${TETHER_HOST_HEADERS})
  if(NOT EXISTS ${TETHER_HOST_HEADERS}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${TETHER_HOST_HEADERS}/${dir} SYMBOLIC)
  endif()
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${TETHER_HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${TETHER_HOST_HEADERS})
add_library(PkgConfig::STB INTERFACE IMPORTED)
target_include_directories(PkgConfig::STB SYSTEM INTERFACE ${TETHER_HOST_HEADERS})
# stb's code comes compiled in the desktop's libstb.so; here one source of ours compiles it.
add_library(tether_stb STATIC ${PROJECT_SOURCE_DIR}/web/StbImplementation.cpp)
target_include_directories(tether_stb SYSTEM PRIVATE ${TETHER_HOST_HEADERS})
target_compile_options(tether_stb PRIVATE -w)  # stb's own code, not ours to warn about
target_link_libraries(PkgConfig::STB INTERFACE tether_stb)
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)  # WebGL2 comes with emscripten
add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_include_directories(PkgConfig::BULLET SYSTEM INTERFACE ${TETHER_WEB_PREFIX}/include/bullet)
target_link_libraries(PkgConfig::BULLET INTERFACE
  ${TETHER_WEB_PREFIX}/lib/libBulletCollision.a ${TETHER_WEB_PREFIX}/lib/libLinearMath.a)

# GoogleTest from libgtest-dev's sources (which name their targets GTest::gtest and so on).
if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
  message(FATAL_ERROR "Missing Debian package: libgtest-dev (run scripts/install-deps)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
