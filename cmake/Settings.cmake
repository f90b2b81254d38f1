# Settings of the build, gathered in the generated header BuildSettings.h.
set(QUENDRY_FRAME_RATE 60 CACHE STRING "Frames a second; the race takes one step a frame")

# The device services. What needs an address that is empty is not opened.
set(QUENDRY_INTERSTITIAL_APP_KEY "7e04ad29c8f3b" CACHE STRING "The interstitial network's app key")
set(QUENDRY_VIDEO_APP_ID "b0c2e91a37f6d08e4ab1c27f" CACHE STRING "The rewarded-video network's app id")
set(QUENDRY_VIDEO_PLACEMENT_ID "BONUSVX27318" CACHE STRING "The rewarded video's placement")
set(QUENDRY_ANALYTICS_ID "UA-31962057-8" CACHE STRING "The analytics tracker's id")
set(QUENDRY_SOCIAL_APP_ID "6203517940265318" CACHE STRING "The social network's app id")
set(QUENDRY_LEADERBOARD_ID "HtwPqR7Lm_3WNBEQBv" CACHE STRING "The leaderboard's id in the game service")
set(QUENDRY_PLAY_APP_ID "org.quendry.game" CACHE STRING "The app's id in the Android store")
set(QUENDRY_SHARE_HOST "" CACHE STRING "The host of the link in a post")
set(QUENDRY_PICTURE_HOST "" CACHE STRING "The host of the pictures in a post")
set(QUENDRY_APP_STORE_HOST "" CACHE STRING "The host of the iOS store's review page")
set(QUENDRY_MAKER_PAGE "" CACHE STRING "The whole address of the maker's page")

set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(cmake/BuildSettings.h.in ${GENERATED_DIR}/BuildSettings.h @ONLY)
