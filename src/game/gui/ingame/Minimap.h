#pragma once

#include <vector>

#include "engine/display/Sprite.h"

class Car;

/// A strip from the start to the finish, with a marker for each car of the race.
class Minimap : public Sprite {
public:
    Minimap();

    void update();

private:
    struct Marker {
        const Car* car;
        DisplayObjectPtr image;
    };

    std::vector<Marker> markers;
    double startX;
    double originX;
    double length;
    double stripPerPixel;  // units of the strip for a pixel of the track
};
