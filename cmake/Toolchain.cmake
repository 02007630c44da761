# Compiler, linker and output settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The build tree mirrors an installation, so the game finds its content beside its program in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CALVORIA_CONTENT_DIR ${CMAKE_BINARY_DIR}/share/calvoria)

option(CALVORIA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(CALVORIA_DEVELOPMENT "A development build, which says so and restarts a session after a minute away" OFF)

find_program(CCACHE ccache)
if(CCACHE)
    # The sloppiness is what lets ccache work with a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                    ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    # Each segment starts a page of its own: this mold can otherwise begin the read-only-after-relocation range a few
    # bytes before a page that no segment maps, and the loader then refuses the program at start.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# Thin archives only list their objects, which makes relinking after an edit quick.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# Prices are computed in floating point and must come out the same everywhere: no fused multiply-add.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these falsely inside std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized
                        "$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
endif()
