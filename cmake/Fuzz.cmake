# The fuzz targets: tools/fuzz/NameFuzz.cpp becomes fuzz_name. Each links libFuzzer's main and the
# whole game, so that it reads its input as the game would.
file(GLOB fuzz_sources CONFIGURE_DEPENDS tools/fuzz/*Fuzz.cpp)
foreach(source ${fuzz_sources})
    get_filename_component(name ${source} NAME_WE)
    string(REGEX REPLACE "Fuzz$" "" name ${name})
    string(TOLOWER ${name} name)
    add_executable(fuzz_${name} ${source})
    target_include_directories(fuzz_${name} PRIVATE tools)
    target_link_libraries(fuzz_${name} PRIVATE playing PkgConfig::STB)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    list(APPEND fuzz_targets fuzz_${name})
endforeach()
add_custom_target(fuzz DEPENDS ${fuzz_targets})
