/*
 * Builds particle settings from XML and a texture, and keeps the rocket flame in RaceValues so
 * that it is not read again while it is held there.
 */
#include "game/race/particles/Emitters.h"

#include "engine/particles/ParticleOptions.h"
#include "game/GameConfig.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/RaceValues.h"

std::shared_ptr<ParticleOptions> Emitters::load(const std::string& name,
                                                const std::string& picture) {
    auto options = ParticleOptions::fromXml(GFXStorage::getXml(name),
                                            GFXStorage::getTexture(picture), name + ".xml");
    if (GameConfig::lowQuality) options->maxParticles /= 2;
    return options;
}

std::shared_ptr<ParticleOptions> Emitters::rocketFire() {
    // Callers share one object, so a change made through one of them shows for all.
    if (!RaceValues::rocketOptions) RaceValues::rocketOptions = load("rocket_fire", "smoke_part");
    return RaceValues::rocketOptions;
}
