/*
 * Simulates particles on an animation clock and draws each as a tinted, scaled and turned copy of
 * one texture. A step first moves the particles in flight and retires those past their life, then
 * emits new ones, which are at once moved by the time they have already lived. List nodes are
 * spliced between one static pool and each system's own list, so a birth allocates nothing while
 * the pool lasts.
 */
#include "engine/particles/ParticleSystem.h"

#include <cmath>
#include <limits>

#include "engine/app/Random.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

namespace {

/// An emitter that moves further than this in one step was placed anew, and leaves no trail.
constexpr double LONGEST_STRIDE = 100;

double pick(ParticleOptions::Range range) {
    return range.value + range.variance * (2 * Random::nextCosmetic() - 1);
}

// With three tints, a share of 0.75 gives position 1.5, halfway from the second to the third.
// Clamping the upper index keeps a share of 1, or a single tint, inside the vector.
ParticleOptions::Tint tintAt(const std::vector<ParticleOptions::Tint>& tints, double share) {
    const double position = share * static_cast<double>(tints.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    const auto &from = tints[index], &to = tints[std::min(index + 1, tints.size() - 1)];
    const double part = position - static_cast<double>(index);
    return {std::lerp(from.red, to.red, part), std::lerp(from.green, to.green, part),
            std::lerp(from.blue, to.blue, part), std::lerp(from.alpha, to.alpha, part)};
}

Color channel(double share) {
    return static_cast<Color>(std::lround(share * 255));
}

}  // namespace

void ParticleSystem::init(int poolSize) {
    pool.resize(poolSize);
}

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleOptions> options)
    : ParticleSystem(std::move(options), Stage::instance().juggler()) {}

// `emitAngle` is declared before the member `options`, so it reads the argument before that is
// moved from. The body then needs `this->options`, as the bare name is the emptied argument.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleOptions> options, Juggler& clock)
    : emitAngle(options->angle.value), options(std::move(options)), clock(clock) {
    setTouchable(false);
    if (this->options->additive) setBlendMode(BlendMode::Add);
}

void ParticleSystem::start(double seconds) {
    if (!options) return;
    if (seconds == 0) seconds = options->duration;
    // Must come before `timeLeft` changes, since `emitting()` reads it. Starting from rest forgets
    // the emitter's old place, so no trail is drawn from there; a restart during emission keeps
    // it.
    if (!emitting()) lastEmitterPosition.reset();
    timeLeft = seconds < 0 ? std::numeric_limits<double>::infinity() : seconds;
    paused = false;
    clock.add(this);
}

void ParticleSystem::stop(bool clear) {
    timeLeft = 0;
    if (clear) pool.splice(pool.begin(), particles);
}

void ParticleSystem::advanceTime(double seconds) {
    if (paused) return;
    for (auto next = particles.begin(); next != particles.end();) {
        // Steps on before the splice, after which the node's successor is one of the pool's.
        const auto particle = next++;
        move(*particle, seconds);
        if (particle->age >= particle->life) pool.splice(pool.begin(), particles, particle);
    }
    if (emitting() && seconds > 0) emit(seconds);
}

/// Particles are born at even moments within the step, along the emitter's way, so that the trail
/// of a fast car has no gaps.
void ParticleSystem::emit(double seconds) {
    Vec2 stride = emitterPosition - lastEmitterPosition.value_or(emitterPosition);
    if (stride.length() > LONGEST_STRIDE) stride = {};
    lastEmitterPosition = emitterPosition;

    const double rate = options->maxParticles / options->life.value;
    const double emitted = std::min(seconds, timeLeft);
    timeLeft -= emitted;
    // The cap bounds the loop after a long step: with 100 particles at most and a rate of 50, 10 s
    // owe 101, not 500.
    owed = std::min(owed + rate * emitted, options->maxParticles + 1.0);
    while (owed >= 1) {
        --owed;
        // What is still owed tells how long ago this particle was due. At a rate of 50, a step of
        // 0.05 s owes 2.5: the first is born aged 1.5 / 50 = 0.03 s, the second 0.01 s, and 0.5
        // carries over. Time since the emission ended within the step is added.
        const double age = owed / rate + seconds - emitted;
        if (numParticles() < options->maxParticles) {
            spawn(emitterPosition - stride * (age / seconds), age);
        }
    }
}

void ParticleSystem::spawn(Vec2 origin, double age) {
    const ParticleOptions& o = *options;
    Particle particle{};
    particle.position = origin + Vec2{pick(o.offsetX), pick(o.offsetY)};
    const double heading = pick({emitAngle, o.angle.variance});
    particle.velocity = Vec2::polar(pick(o.speed), heading);
    particle.life = pick(o.life);
    particle.startSize = pick(o.startSize);
    particle.endSize = pick(o.endSize);
    particle.rotation = pick(o.rotation);
    particle.spin = pick(o.spin);
    move(particle, age);
    // This also drops a life drawn as zero or less, so `age / life` stays defined for drawing.
    if (particle.age >= particle.life) return;

    if (pool.empty()) pool.emplace_back();
    particles.splice(particles.end(), pool, pool.begin());
    particles.back() = particle;
}

void ParticleSystem::move(Particle& particle, double seconds) const {
    particle.age += seconds;
    // Dividing by the drag cannot reverse the velocity, however long the step: with a drag of 2
    // and 0.1 s, 120 becomes 100.
    particle.velocity =
        (particle.velocity + options->gravity * seconds) / (1 + options->drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

void ParticleSystem::dispose() {
    // Clears first, because `move` and `draw` read the options for every particle left.
    stop(true);
    options = nullptr;
    DisplayObject::dispose();
}

Rect ParticleSystem::localBounds() const {
    std::optional<Rect> all;
    for (const Particle& particle : particles) {
        const Rect one =
            Rect{particle.position.x, particle.position.y}.inflated(particle.size() / 2);
        all = all ? all->united(one) : one;
    }
    return all.value_or(Rect{});
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    for (const Particle& particle : particles) {
        const Texture& texture = *options->texture;
        const double scale = particle.size() / texture.width();
        const Matrix place = Matrix::translation(particle.position.x, particle.position.y) *
                             Matrix::rotation(particle.rotation) * Matrix::scaling(scale, scale) *
                             Matrix::translation(-texture.width() / 2, -texture.height() / 2);
        const auto tint = tintAt(options->tints, particle.age / particle.life);
        renderer.drawTexture(
            texture, {state.matrix * place, state.alpha * tint.alpha, state.blend},
            channel(tint.red) << 16 | channel(tint.green) << 8 | channel(tint.blue));
    }
}
