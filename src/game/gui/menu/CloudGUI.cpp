/*
 * Draws a cloud's size, mirroring, place and speed at random once, then lets the stage's juggler
 * move it left until it re-enters from the right.
 */
#include "game/gui/menu/CloudGUI.h"

#include "engine/app/Random.h"
#include "engine/display/Stage.h"
#include "game/GameConfig.h"
#include "utils/rendo/DisplayFactory.h"

namespace {
constexpr double MIN_SCALE = 0.8;
constexpr double MAX_SCALE = 1.2;
constexpr double BAND_HEIGHT = 128;
constexpr double MIN_SPEED = 10;
constexpr double MAX_SPEED = 15;
}  // namespace

CloudGUI::CloudGUI(TexturePtr texture) : Image(std::move(texture)) {
    DisplayFactory::pivotToCenter(*this);
    setScaleX(Random::between(MIN_SCALE, MAX_SCALE));
    if (Random::next() < 0.5) setScaleX(-scaleX());
    setScaleY(Random::between(MIN_SCALE, MAX_SCALE));
    // Puts the cloud's top edge 0 to 128 below the top of the screen. The scale must be set by
    // now, as height() depends on it.
    setY((height() - GameConfig::GAME_H) / 2 + BAND_HEIGHT * Random::next());
    setX(GameConfig::GAME_W * (Random::next() - 0.5));

    // Half the screen plus half the cloud, so it jumps only when wholly out of sight.
    startX = (GameConfig::GAME_W + width()) / 2;
    minX = -startX;
    speed = Random::between(MIN_SPEED, MAX_SPEED);
    Stage::instance().juggler().add(this);
}

void CloudGUI::advanceTime(double seconds) {
    const double next = x() - speed * seconds;
    setX(next < minX ? startX : next);
}
