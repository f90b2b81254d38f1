#pragma once

#include <memory>

#include "engine/display/Image.h"

class ParticleSystem;
struct CarParams;
struct ParticleOptions;

/// The picture of a wheel, and on the player's car the dust that it throws up.
class CarWheelView : public Image {
public:
    /// Null for a skin without wheel art.
    static std::shared_ptr<CarWheelView> get(const CarParams& params, bool isBack, bool isPlayer);
    using Image::Image;

    /// Throws dust from a point in a direction for a moment.
    void emitGround(Vec2 point, double angle);

    void dispose() override;

    std::shared_ptr<ParticleSystem> groundSystem;

private:
    /// Shared by the dust systems, and gone with the last of them.
    static inline std::weak_ptr<ParticleOptions> groundOptions;
};
