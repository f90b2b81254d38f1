/*
 * Draws the smoke trails of an explosion. Each step moves the spawners, turns their requests into
 * puffs from a fixed pool, then advances the visible puffs and takes back the finished ones. When
 * the last puff ends, the whole effect leaves the juggler and returns to its own pool.
 */
#include "game/race/particles/TntParticles.h"

#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "game/GameConfig.h"
#include "game/race/RaceValues.h"
#include "game/race/particles/TntPartAnim.h"
#include "game/race/physics/RacePhysics.h"
#include "game/race/view/RaceViewCurrent.h"
#include "utils/MyMath.h"

namespace {

// In degrees -153, -90 and -27: up to the left, straight up and up to the right, as negative y is
// up.
constexpr std::array THROW_ANGLES{-0.85 * PI, -0.5 * PI, -0.15 * PI};
constexpr double ANGLE_VARIANT = 0.1 * PI;
constexpr double THROW_SPEED = 128;
constexpr double LIFE_TIME = 1;
constexpr double GRAVITY_SHARE = 0.005;

}  // namespace

void TntParticles::create() {
    RaceValues::reseted.push_back(sharedFrom(this));
    Sprite& layer = RaceViewCurrent::layer(RaceViewCurrent::FRONT_LAYER);
    for (int i = 0; i < ANIMS_POOL_SIZE; ++i) animsPool.push_back(layer.add<TntPartAnim>());
    particles.reserve(ANIMS_POOL_SIZE);
}

void TntParticles::spawn(double x, double y) {
    RaceValues::raceJugler().add(this);
    const double gravity = RacePhysics::currentSpace().gravity().y;
    for (int i = 0; i < SPAWNERS_COUNT; ++i) {
        auto& spawner = spawners[i];
        spawner.reset();
        spawner.position = {x, y};
        spawner.vel = Vec2::polar(THROW_SPEED, MyMath::rand(THROW_ANGLES[i], ANGLE_VARIANT));
        // The spawner adds this once per step without multiplying by time, so the frame time is
        // already in it.
        spawner.gravY = GameConfig::frameTime * gravity * GRAVITY_SHARE;
        spawner.lifeTime = LIFE_TIME;
    }
}

void TntParticles::advanceTime(double time) {
    for (auto& spawner : spawners) {
        spawner.update(time);
        // The spawner does not clear its request itself; left set, it would give a puff in every
        // step.
        if (std::exchange(spawner.spawn, false)) showPuff(spawner);
    }
    const auto ended = std::erase_if(particles, [&](const Puff& puff) {
        puff->advanceTime(time);
        if (puff->onLastFrame()) freePuff(puff);
        return puff->onLastFrame();
    });
    // Without the count of ended puffs, a fresh blast that has shown none yet could be reset at
    // once.
    if (ended > 0 && particles.empty()) reset();
}

void TntParticles::showPuff(const TntParticleSpawner& spawner) {
    // Three trails of one second with a puff every 0.1 s ask for about 30, the size of the pool; a
    // request beyond that is dropped.
    if (animsPool.empty()) return;
    TntPartAnim& puff = *particles.emplace_back(std::move(animsPool.back()));
    animsPool.pop_back();
    puff.setPosition(spawner.position);
    puff.setRotation(spawner.vel.angle());
    puff.setScale(spawner.particleScale);
    puff.setVisible(true);
    puff.stop();
    puff.play();
}

void TntParticles::freePuff(const Puff& puff) {
    puff->setVisible(false);
    animsPool.push_back(puff);
}

void TntParticles::reset() {
    for (const auto& puff : particles) freePuff(puff);
    particles.clear();
    RaceValues::raceJugler().remove(this);
    returnToPool();
}

void TntParticles::dispose() {
    cancelCallbacks();
    for (auto* puffs : {&particles, &animsPool}) {
        for (auto& puff : *puffs) discard(puff);
        puffs->clear();
    }
}
