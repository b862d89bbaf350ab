# The two kinds of target. A folder's source list is its contents, so adding a class edits no build file.

set(STREETBRAWL_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/core.h>
    <nlohmann/json_fwd.hpp>)

function(streetbrawl_find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Hashing a precompiled header of 100 MB for every source costs ccache more than a cache hit saves, so it is given a
# short description of the header instead. The compiler and its options are part of every hash already.
function(streetbrawl_precompile_headers name)
    set(headers ${STREETBRAWL_PRECOMPILED_HEADERS} ${ARGN})
    target_precompile_headers(${name} PRIVATE ${headers})
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${name} ${headers} fmt ${fmt_VERSION} GoogleTest ${GTest_VERSION}")
endfunction()

# Most of a small component's compile time goes into the templates that all components share. So the sources that match
# the pattern are compiled in batches, a few from one directory at a time, and their file-local names must differ.
# The batches are written here, not by CMake, whose absolute paths would keep checkouts from sharing a cache.
function(streetbrawl_batch_sources source_list pattern)
    set(batch_size 7)
    set(compiled ${${source_list}})
    list(FILTER compiled EXCLUDE REGEX ${pattern})
    list(FILTER ${source_list} INCLUDE REGEX ${pattern})
    foreach(source ${${source_list}})
        file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${source})
        get_filename_component(directory ${source} DIRECTORY)
        math(EXPR count_in_${directory} "${count_in_${directory}} + 1")
        math(EXPR number "(${count_in_${directory}} - 1) / ${batch_size} + 1")
        list(APPEND batches ${directory}/${number})
        string(APPEND text_of_${directory}/${number} "#include \"${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES batches)
    foreach(batch ${batches})
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/batches/${batch}.cpp CONTENT "${text_of_${batch}}")
        list(APPEND compiled ${PROJECT_BINARY_DIR}/batches/${batch}.cpp)
    endforeach()
    set(${source_list} ${compiled} PARENT_SCOPE)
endfunction()

# Layers are object libraries: classes register themselves, so the linker must not drop "unused" files.
function(streetbrawl_add_layer name folder)
    cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
    streetbrawl_find_sources(sources ${folder})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    streetbrawl_batch_sources(sources "/src/(game|kit)/")
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC common_settings)
    streetbrawl_precompile_headers(${name})
endfunction()

function(streetbrawl_add_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE engine art game kit wrapped_libraries ${ARG_LIBRARIES})
endfunction()
