# Third-party libraries. tools/setup/packages.txt lists the Debian packages that provide them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET sdl2 glesv2 egl bullet openal sqlite3 freetype2 libcurl imgui stb zlib)
pkg_check_modules(LOOPBACK_SERVER REQUIRED IMPORTED_TARGET cpp-httplib)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
find_library(DETOUR_TILE_CACHE_LIBRARY DetourTileCache REQUIRED)

# Each of these is wrapped by one engine folder, and only that folder's sources include it.
add_library(wrapped_libraries INTERFACE)
target_include_directories(wrapped_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(wrapped_libraries INTERFACE
    PkgConfig::WRAPPED ${RECAST_LIBRARY} ${DETOUR_TILE_CACHE_LIBRARY} ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY})

# What every source of the project is compiled with.
add_library(common_settings INTERFACE)
target_include_directories(common_settings INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_link_libraries(common_settings INTERFACE fmt::fmt Threads::Threads)
target_compile_definitions(common_settings INTERFACE
    _GLIBCXX_ASSERTIONS STREETBRAWL_DEBUG_BUILD=$<BOOL:${STREETBRAWL_DEBUG_BUILD}>)
