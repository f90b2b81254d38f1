/*
 * Assembles a car's picture from its skin's geometry and steers its boost fire. The body image,
 * the shield and the decorations are children and move with the view. The part pictures are only
 * created here, for the chassis to link to its part bodies, and the fire goes straight into the
 * particle layer, so the race view must exist first. Whatever acts on the whole car must therefore
 * reach the parts and the fire separately.
 */
#include "game/race/car/CarBodyView.h"

#include "engine/display/MovieClip.h"
#include "engine/particles/ParticleSystem.h"
#include "game/data/car/CarsData.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/RaceValues.h"
#include "game/race/particles/Emitters.h"
#include "game/race/view/RaceViewCurrent.h"

namespace {

constexpr double DECORATION_FPS = 12;
constexpr double SWING_RATE = 16;

std::shared_ptr<Image> carImage(const std::string& name) {
    return GFXStorage::makeImage(name, CarsData::pivots);
}

}  // namespace

CarBodyView::CarBodyView(int skinId) : skinId(skinId) {
    const CarGeometry& geometry = CarsData::geometry(skinId);
    const std::string skin = std::to_string(skinId);
    setTouchable(false);
    addChild(image = carImage("car_body_" + skin));
    addChild(shieldImage = carImage("shield"));
    setShield(false);
    for (std::size_t i = 0; i < geometry.parts.size(); ++i) {
        parts.push_back(carImage("car_part_" + skin + "_" + std::to_string(i)));
    }
    addDecorations(geometry);

    firepoint = geometry.firepoint;
    rocketSystem = RaceViewCurrent::layer(RaceViewCurrent::PARTICLES_LAYER)
                       .add<ParticleSystem>(Emitters::rocketFire(), RaceValues::raceJugler());
}

void CarBodyView::addDecorations(const CarGeometry& geometry) {
    for (const CarGeometry::Art& art : geometry.art) {
        const std::string suffix = std::to_string(skinId) + "_" + art.id;
        std::shared_ptr<Image> decoration;
        // A still texture wins over a clip of the same suffix. A clip has to be listed in
        // `animatable` as well, to be advanced with the race.
        if (GFXStorage::findTexture("car_art_" + suffix)) {
            decoration = carImage("car_art_" + suffix);
        } else {
            const auto clip =
                GFXStorage::makeClip("car_anim_" + suffix, DECORATION_FPS, CarsData::pivots);
            RaceValues::animatable.push_back(clip);
            decoration = clip;
        }
        decoration->setPosition(art.x, art.y);
        decoration->setRotation(art.r);
        addChild(decoration);
    }
}

void CarBodyView::update() {
    // The emitter is no child of the view, so the offset is turned by hand: a car at (100, 50), a
    // quarter turn round, with a fire point of (-30, 0) emits at (100, 20).
    rocketSystem->emitterPosition = position() + firepoint.rotated(rotation());
    rocketSystem->emitAngle = rotation();
}

void CarBodyView::setBoost(bool on) {
    // Repeating the same value each frame must not start the fire anew.
    if (std::exchange(_boost, on) == on) return;
    if (on) {
        rocketSystem->start();
    } else {
        stopBoost();
    }
}

void CarBodyView::startBoost(double seconds) {
    // Leaves `_boost` as it is, so a `setBoost(false)` while that is already false does not cut
    // the timed fire short.
    rocketSystem->start(seconds);
}

void CarBodyView::stopBoost() {
    rocketSystem->stop();
}

void CarBodyView::setShield(bool on) {
    shieldImage->setVisible(on);
}

bool CarBodyView::shielded() const {
    return shieldImage->visible();
}

void CarBodyView::applyAlpha(double alpha) {
    setAlpha(alpha);
    for (const auto& part : parts) part->setAlpha(alpha);
}

void CarBodyView::applySwing(double swingPhase) {
    // Moves by one pixel at most either way, with a full swing every 2 * PI / 16, about 0.39, of
    // phase.
    image->setY(std::sin(SWING_RATE * swingPhase));
}

void CarBodyView::stop() {
    for (auto& part : parts) discard(part);
    parts.clear();
    discard(rocketSystem);
    removeFromParent();
}

void CarBodyView::dispose() {
    // Leaving the parent may drop the last reference, and the view must live until the base class
    // has finished.
    const auto alive = keepAlive();
    stop();
    Sprite::dispose();
}
