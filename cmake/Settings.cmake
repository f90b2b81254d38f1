# Settings of the build, gathered in the generated header BuildSettings.h.
set(QUENDRY_FRAME_RATE 60 CACHE STRING "Frames a second; the race takes one step a frame")

set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(cmake/BuildSettings.h.in ${GENERATED_DIR}/BuildSettings.h @ONLY)
