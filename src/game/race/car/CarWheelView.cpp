/*
 * Chooses and sizes a wheel's picture, and raises dust for the player's car. The dust system lies
 * in the particle layer, not under the wheel, so it is placed at each burst and removed on its
 * own.
 */
#include "game/race/car/CarWheelView.h"

#include "engine/display/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "game/data/car/CarsData.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/car/WheelParams.h"
#include "game/race/particles/Emitters.h"
#include "game/race/view/RaceViewCurrent.h"

namespace {
constexpr double DUST_TIME = 0.1;
}

std::shared_ptr<CarWheelView> CarWheelView::get(const CarParams& params, bool isBack,
                                                bool isPlayer) {
    std::string textureKey = "car_wheel_" + std::to_string(params.skinId);
    // With skin 7, `car_wheel_7` serves both wheels if it exists; otherwise the back one takes
    // `car_wheel_7_0` and the front one `car_wheel_7_1`.
    if (!GFXStorage::findTexture(textureKey)) textureKey += isBack ? "_0" : "_1";
    // A car drawn without wheels has no pivot for them either.
    if (!CarsData::pivots.contains(textureKey)) return nullptr;
    const TexturePtr texture = GFXStorage::getTexture(textureKey);
    if (!texture) return nullptr;

    const auto view = std::make_shared<CarWheelView>(texture);
    const double diameter = 2 * WheelParams::of(params, isBack).radius;
    view->setWidth(diameter);
    view->setHeight(diameter);
    view->setPivot(CarsData::pivot(textureKey));

    if (isPlayer) {
        // The weak pointer lets wheels share one loaded set of options, which is loaded again once
        // nobody holds it.
        auto options = groundOptions.lock();
        if (!options) groundOptions = options = Emitters::load("ground", "ground_part");
        view->groundSystem = std::make_shared<ParticleSystem>(options);
        // Index 0 puts the dust beneath the layer's other particles.
        RaceViewCurrent::layer(RaceViewCurrent::PARTICLES_LAYER).addChildAt(view->groundSystem, 0);
    }
    return view;
}

void CarWheelView::emitGround(Vec2 point, double angle) {
    // Wheels of bots have no dust system.
    if (!groundSystem) return;
    groundSystem->emitterPosition = point;
    groundSystem->emitAngle = angle;
    groundSystem->start(DUST_TIME);
}

void CarWheelView::dispose() {
    discard(groundSystem);
    Image::dispose();
}
