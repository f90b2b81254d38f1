/*
 * Places a marker for each car along a strip, by its share of the way from start to finish.
 */
#include "game/gui/ingame/Minimap.h"

#include "game/gui/ingame/HudArt.h"
#include "game/race/RaceValues.h"
#include "game/race/car/RaceCars.h"

namespace {
constexpr double SPAN_WITHOUT_A_FINISH = 100500;
}

Minimap::Minimap() : startX(RaceValues::startX) {
    setTouchable(false);
    const auto back = HudArt::image(*this, "mm_back");
    originX = back->x();
    length = back->width();
    const double span = RaceValues::finishX - startX;
    // A strip 200 long over a span of 5000 gives 0.04. The fallback avoids a zero or negative
    // divisor.
    stripPerPixel = length / (span > 0 ? span : SPAN_WITHOUT_A_FINISH);

    const RaceCars& cars = RaceCars::instance();
    markers.push_back({cars.car.get(), HudArt::image(*this, "mm_player", back->position())});
    for (int i = 0; i < cars.botsCount; ++i) {
        markers.push_back({cars.bots[i].get(), HudArt::image(*this, "mm_bot", back->position())});
    }
}

void Minimap::update() {
    for (const auto& [car, image] : markers) {
        // Cars before the start or past the finish stay at the strip's ends.
        image->setX(originX + std::clamp(stripPerPixel * (car->x - startX), 0.0, length));
    }
}
