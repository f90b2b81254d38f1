# The baker, and the target that runs it.
sources_in(baking_sources tools/bake)
list(FILTER baking_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(baking STATIC ${baking_sources})
target_include_directories(baking PUBLIC tools)
target_link_libraries(baking PUBLIC base pugixml::pugixml PRIVATE
    PkgConfig::RSVG PkgConfig::STB PkgConfig::FREETYPE PkgConfig::MPG123 ${LAME} Threads::Threads)
