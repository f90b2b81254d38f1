find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0 cairo pangocairo fontconfig
    harfbuzz libpng)
find_library(LAME mp3lame REQUIRED)

# Source Sans Pro is not in Debian 12, so it comes from its npm package, once per user.
set(QUENDRY_CACHE_DIR "$ENV{HOME}/.cache/quendry" CACHE PATH
    "Where downloads and baked content are kept between builds")
set(font_package source-sans-pro-2.45.0)
set(font_hash d629393007c111861c9499fbfccaeeb74e822c5d1d5276f46f63df11e34c6ef8)
set(font_archive ${QUENDRY_CACHE_DIR}/${font_package}.tgz)
set(FONT_DIR ${PROJECT_BINARY_DIR}/fonts/package/TTF)
if(NOT EXISTS ${FONT_DIR})
    if(NOT EXISTS ${font_archive})
        file(MAKE_DIRECTORY ${QUENDRY_CACHE_DIR})
        execute_process(COMMAND npm pack --silent source-sans-pro@2.45.0
            WORKING_DIRECTORY ${QUENDRY_CACHE_DIR} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(SHA256 ${font_archive} found_hash)
    if(NOT found_hash STREQUAL font_hash)
        file(REMOVE ${font_archive})
        message(FATAL_ERROR "${font_package}.tgz is not the expected package")
    endif()
    file(ARCHIVE_EXTRACT INPUT ${font_archive} DESTINATION ${PROJECT_BINARY_DIR}/fonts PATTERNS
        package/TTF/SourceSansPro-BoldIt.ttf package/TTF/SourceSansPro-Regular.ttf)
endif()
