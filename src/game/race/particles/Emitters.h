#pragma once

#include <memory>
#include <string>

struct ParticleOptions;

/// The particle emitters of the race art.
namespace Emitters {

/// Reads an emitter with its picture; in low quality it has half the particles.
std::shared_ptr<ParticleOptions> load(const std::string& name, const std::string& picture);

/// The flame that all cars and missiles of a race share, read on first use.
std::shared_ptr<ParticleOptions> rocketFire();

}  // namespace Emitters
