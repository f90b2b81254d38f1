#pragma once

#include "bake/art/Car.h"
#include "bake/art/Sprite.h"
#include "engine/formats/Value.h"

namespace bake {

/// A car as the race needs it.
struct RaceCar {
    explicit RaceCar(const Car& car);

    std::vector<Sprite> sprites;
    Value geometry;  ///< Its entry in all_cars.data.
};

/// The form that a point has in a record.
Value pointValue(Vec2 point);

}  // namespace bake
