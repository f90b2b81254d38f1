/*
 * Simulates a wheel's grip and contact, and shows its wheelspin. Each update first sets the
 * friction, then refreshes the ground contact, from which follow the dust and screech of the
 * player's wheel and the flight time. The flight time in turn decides when the body gets the
 * costlier bullet collision. Setup must run before anything that touches the grip, because it
 * creates the circle.
 */
#include "game/race/car/CarWheel.h"

#include <algorithm>

#include "engine/display/Sprite.h"
#include "game/race/car/CarWheelView.h"
#include "game/race/car/WheelParams.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/RacePhysics.h"
#include "game/sounds/RaceSounds.h"
#include "sound/Snd.h"

void CarWheel::setup(const CarParams& params, bool player, bool isBack) {
    const auto own = WheelParams::of(params, isBack);
    isPlayer = player;
    friction = own.friction;
    material.density = own.density;
    // The body is kept between races, so the circle is added once and later only resized.
    if (!circle) {
        circle =
            &body->addCircle(own.radius, {.filter = isPlayer ? Filters::WHEEL : Filters::WHEEL_BOT,
                                          .tags = isPlayer ? CbTypes::WHEEL : CbTypes::WHEEL_BOT});
    }
    circle->setRadius(own.radius);
    resetState();
    setGraphic(graphic);

    driftSnd = isPlayer ? RaceSounds::instance().drift : nullptr;
    // The screech is silenced by setting its volume to 0, so the normal volume is remembered here.
    // A bot's empty pointer makes the later locks fail, and its wheels stay silent.
    if (const auto sound = driftSnd.lock()) driftSndVolume = sound->volume();
}

void CarWheel::resetState() {
    ground.clear();
    braked = false;
    flyTime = disableOnDelay = startSpinDelay = driftSfxTime = 0;
    body->setBullet(false);
    RacePhysics::stopBody(*body);
    applyMaterial();
}

void CarWheel::setPosition(Vec2 position) {
    start = position;
    body->setPose(start, 0);
    RacePhysics::syncGraphic(*body);
}

void CarWheel::setGraphic(std::shared_ptr<CarWheelView> view) {
    graphic = std::move(view);
    userData(*body).graphicXYR = graphic;
}

void CarWheel::startSpin() {
    startSpinDelay = START_SPIN_DELAY;
    applyMaterial();
}

void CarWheel::brake(bool value) {
    braked = value;
    applyMaterial();
}

void CarWheel::applyMaterial() {
    // The grip returns during the second half of the start spin.
    const double slip = std::clamp(startSpinDelay / (START_SPIN_DELAY / 2), 0.0, 1.0);
    material.dynamicFriction = std::lerp(friction, START_SPIN_FRICTION, slip);
    material.staticFriction = material.dynamicFriction;
    // While braked the wheel takes on the other wheel's material, or keeps its own if none is set.
    // Running this each frame lets it follow changes in that material.
    circle->setMaterial(braked && brakeMaterial ? *brakeMaterial : material);
}

void CarWheel::update(double time) {
    if (startSpinDelay > 0) startSpinDelay -= time;
    applyMaterial();

    const auto contact = ground.update(*body, time);
    if (isPlayer && graphic) {
        if (contact) showWheelspin(*contact);
        updateDriftSound(time);
    }
    updateFlight(time);
}

void CarWheel::showWheelspin(const physics::Contact& contact) {
    const double rimSpeed = std::abs(body->angularVelocity()) * radius();
    // A wheel that rolls cleanly has a rim as fast as its body. At 10 radians a second and radius
    // 40 the rim makes 400; with the body at 120 the excess of 280 raises dust.
    if (rimSpeed - body->velocity().length() <= SMOKE_INIT_DELTA) return;
    graphic->emitGround(contact.point, contact.normal.angle());
    driftSfxTime = DRIFT_SFX_MIN_TIME;
}

void CarWheel::updateDriftSound(double time) {
    if (driftSfxTime <= 0 || !GameSounds::sfx) return;
    driftSfxTime -= time;
    const auto sound = driftSnd.lock();
    if (!sound) return;
    if (driftSfxTime <= 0) {
        // Muted, not stopped, so that the next wheelspin only has to restore the volume.
        sound->setVolume(0);
        return;
    }
    if (!sound->isPlaying()) sound->play();
    if (sound->volume() == 0) sound->setVolume(driftSndVolume);
}

void CarWheel::stopDriftSound() {
    if (const auto sound = driftSnd.lock()) {
        sound->stop();
        // The sound object belongs to others, so it gets its volume back even if it was muted.
        sound->setVolume(driftSndVolume);
    }
}

void CarWheel::updateFlight(double time) {
    if (hasGround()) {
        flyTime = 0;
        disableOnDelay = std::max(0.0, disableOnDelay - time);
    } else {
        flyTime += time;
        // A flight of over 0.25 seconds arms bullet collision, which keeps a fast wheel from
        // passing through thin ground. It stays on in the air and for the first 0.05 seconds of
        // ground time.
        if (flyTime > DISABLECCD_OFF_TIME) disableOnDelay = DISABLECCD_ON_TIME;
    }
    body->setBullet(disableOnDelay > 0);
}

void CarWheel::restart() {
    resetState();
    setPosition(start);
    stopDriftSound();
}

void CarWheel::stop() {
    clearUserData(*body);
    discard(graphic);
    stopDriftSound();
    driftSnd.reset();
}

void CarWheel::release() {
    stop();
    // Points into the other wheel, so it must not outlast this pairing.
    brakeMaterial = nullptr;
}
