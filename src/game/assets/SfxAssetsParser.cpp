/*
 * Queues sound files by name in an AssetManager, for the menus or for one race. A race's list
 * mixes fixed sounds with ones that depend on the theme and on the running counter, which is
 * shared by all calls and moves on once per race. In low quality the engine starts, horns and
 * theme sounds are left out.
 */
#include "game/assets/SfxAssetsParser.h"

#include <array>
#include <string>
#include <utility>

#include "engine/assets/AssetManager.h"
#include "game/GameConfig.h"

namespace {

constexpr int CITY_NIGHT = 1;
constexpr int CITY_DAY = 2;
constexpr int THEME_SOUNDS = 3;

constexpr std::array EVERY_RACE{
    "car/boost",          "car/car_land",       "car/drift",        "car/missile_start",
    "car/sheep_start",    "car/bomb_start",     "car/trap_start",   "car/trap_catch",
    "car/item_picked",    "countdown/1",        "countdown/2",      "countdown/3",
    "countdown/go",       "emotions/yeehhaa",   "finish/ovation",   "finish/signal",
    "finish/place_1",     "finish/place_2",     "finish/place_3",   "objects/coin",
    "objects/crow",       "objects/explode",    "objects/hit",      "stunts/flip",
    "stunts/flip_double", "stunts/flip_triple", "stunts/flip_mega", "stunts/combo"};

constexpr std::pair<int, const char*> THEME_OBJECTS[] = {{0, "objects/crash_saloon"},
                                                         {1, "objects/crash_fruit_shop"},
                                                         {3, "objects/bats"},
                                                         {3, "objects/skelet"},
                                                         {6, "objects/snowman"}};

void enqueueSound(AssetManager& assets, const std::string& name) {
    assets.enqueue("sfx/" + name + ".mp3");
}

}  // namespace

void SfxAssetsParser::enqueueMenuSfx(AssetManager& assets) {
    enqueueSound(assets, "tracks/menu_track");
    assets.enqueue("sfx/ui");
}

void SfxAssetsParser::enqueueRaceSfx(AssetManager& assets, int theme) {
    using std::to_string;
    // The day city has no sounds of its own here: theme 2 takes the folder and the object sounds
    // of theme 1.
    const int soundTheme = theme == CITY_DAY ? CITY_NIGHT : theme;
    assets.enqueue("data/sounds.xml");
    enqueueSound(assets, "tracks/game_track_" + to_string(counter % TRACKS_TOTAL));
    if (!GameConfig::lowQuality) {
        for (const char* kind : {"engine_start/engine_start_", "klaxon/klaxon_"}) {
            for (int i = 0; i < ENGINE_COUNT; ++i) {
                // Takes the next three of ten numbers and wraps around: counter 0 gives 1, 2, 3,
                // and counter 3 gives 10, 1, 2. Engine starts and horns get the same numbers.
                const int number = (ENGINE_COUNT * counter + i) % ENGINE_TOTAL + 1;
                enqueueSound(assets, kind + to_string(number));
            }
        }
        for (int i = 1; i <= THEME_SOUNDS; ++i) {
            enqueueSound(assets, "theme" + to_string(soundTheme) + "/theme_sound_" + to_string(i));
        }
    }
    for (const char* name : EVERY_RACE) enqueueSound(assets, name);
    for (const auto& [objectTheme, name] : THEME_OBJECTS) {
        // Compared with the mapped theme, so a day race also queues the fruit shop's crash.
        if (objectTheme == soundTheme) enqueueSound(assets, name);
    }
    // Moves on only after the names are built, since the track and the numbers above must come
    // from one value. It also counts races in low quality, where the track still alternates.
    ++counter;
}
