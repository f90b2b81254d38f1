set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# GCC 12 raises false restrict warnings inside std::string's operator+.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

option(QUENDRY_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(QUENDRY_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    # Instrumented code makes GCC see uninitialised values in the standard library.
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
        $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(${sanitizers})
endif()

option(QUENDRY_FUZZ "Build the fuzz targets of tools/fuzz; needs clang and libFuzzer" OFF)
if(QUENDRY_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang: configure with the fuzz preset")
    endif()
    # Everything is instrumented for coverage; only the fuzz targets link libFuzzer's main.
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    # GCC keeps the warnings in check; clang's own are not errors here.
    add_compile_options(-fsanitize=fuzzer-no-link ${sanitizers} -fno-omit-frame-pointer -Wno-error)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every clone share the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    # mold takes objects from an archive for the standard templates in them; drop what is unused.
    add_link_options(-fuse-ld=mold -Wl,--gc-sections)
endif()
