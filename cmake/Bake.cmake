# The baker, and the target that runs it.
sources_in(baking_sources tools/bake)
list(FILTER baking_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(baking STATIC ${baking_sources})
target_include_directories(baking PUBLIC tools)
target_link_libraries(baking PUBLIC base pugixml::pugixml PRIVATE
    PkgConfig::RSVG PkgConfig::STB ${LAME} Threads::Threads)

# Only main.cpp is told the folders, so that every clone compiles the rest alike.
add_executable(bake tools/bake/main.cpp)
target_link_libraries(bake PRIVATE baking)
target_compile_definitions(bake PRIVATE
    PROJECT_DIR="${PROJECT_SOURCE_DIR}" BUILD_DIR="${PROJECT_BINARY_DIR}"
    FONT_DIR="${FONT_DIR}" CACHE_DIR="${QUENDRY_CACHE_DIR}")

# Runs in every build; the baker itself knows what is up to date.
set(embedded_source ${GENERATED_DIR}/EmbeddedFiles.cpp)
add_custom_target(content ALL COMMAND bake BYPRODUCTS ${embedded_source} COMMENT "Baking content")

add_library(embedded STATIC ${embedded_source})
target_include_directories(embedded PRIVATE src)
add_dependencies(embedded content)
