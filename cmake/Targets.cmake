# Helpers that make targets out of folders, so that adding a file never touches a CMake file.

# What every target that is part of the game, or links it, is compiled with.
add_library(calvoria_options INTERFACE)
target_include_directories(calvoria_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(calvoria_options INTERFACE fmt::fmt Threads::Threads)
if(CALVORIA_DEVELOPMENT)
    target_compile_definitions(calvoria_options INTERFACE CALVORIA_DEVELOPMENT)
endif()
if(CALVORIA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(calvoria_options INTERFACE ${sanitizers})
    target_link_options(calvoria_options INTERFACE ${sanitizers})
    # The sanitizers leave millions of records that point into the program; at a fixed address they need no
    # relocation, which makes each test program a third smaller and quicker to start.
    target_link_options(calvoria_options INTERFACE -no-pie)
endif()

set(CALVORIA_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <concepts> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
    <unordered_set> <utility> <variant> <vector> <fmt/format.h>)

# Gives targets a precompiled header to share: calvoria_header_set(name HEADERS ... LINKS ...).
function(calvoria_header_set name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    target_link_libraries(${name} PRIVATE calvoria_options ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

calvoria_header_set(standard_headers HEADERS ${CALVORIA_STANDARD_HEADERS})

# A library of every source below a folder: calvoria_library(name folder [EXCLUDE regex] [PUBLIC ...] [PRIVATE ...]).
function(calvoria_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    target_link_libraries(${name} PUBLIC calvoria_options ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM standard_headers)
endfunction()
