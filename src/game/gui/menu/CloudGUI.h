#pragma once

#include "engine/display/IAnimatable.h"
#include "engine/display/Image.h"

/// A cloud of random shape that drifts left along the top of the screen, round and round. Its
/// parent stands at the screen's centre.
class CloudGUI : public Image, public IAnimatable {
public:
    explicit CloudGUI(TexturePtr texture);

    void advanceTime(double seconds) override;

private:
    double speed;
    double minX;
    double startX;
};
