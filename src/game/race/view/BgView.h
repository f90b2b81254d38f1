#pragma once

#include "engine/display/Sprite.h"

/// The race's background: a fixed sky, and a far and a near strip that scroll with the car.
class BgView : public Sprite {
public:
    void setup();
    void update(double viewX, double viewY);
    void dispose() override;

private:
    struct Strip {
        std::shared_ptr<Sprite> view;
        double width = 0;  ///< Of one of its pictures.

        void scrollTo(double x) const { view->setX(std::fmod(x, width)); }
    };

    Strip addStrip(const std::string& name, int count);

    Strip layer1, layer2;
};
