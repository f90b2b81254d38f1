#pragma once

#include <list>
#include <optional>

#include "engine/display/DisplayObject.h"
#include "engine/display/IAnimatable.h"
#include "engine/particles/ParticleOptions.h"

class Juggler;

/// Emits and draws particles. They fly in the system's own units, so moving the emitter leaves a
/// trail, while moving the system takes them along. It takes no touches.
class ParticleSystem : public DisplayObject, public IAnimatable {
public:
    static constexpr double ENDLESS = -1;

    /// Fills the pool from which all systems take their particles. It grows when it runs dry.
    static void init(int poolSize);

    /// Runs on the stage's shared animation clock, or on the given one, which must outlive it.
    explicit ParticleSystem(std::shared_ptr<const ParticleOptions> options);
    ParticleSystem(std::shared_ptr<const ParticleOptions> options, Juggler& clock);

    /// Emits for that long from now: for the options' own time with 0, without end when negative.
    void start(double seconds = 0);
    /// Ends the emission. The particles in flight live out their time unless they are cleared.
    void stop(bool clear = false);
    /// Freezes the emission and the particles until the next `start`.
    void pause() { paused = true; }

    bool emitting() const { return timeLeft > 0 && !paused; }
    int numParticles() const { return static_cast<int>(particles.size()); }

    void advanceTime(double seconds) override;
    void dispose() override;
    Rect localBounds() const override;

    Vec2 emitterPosition;
    double emitAngle;  ///< Radians; at first that of the options.

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        Vec2 position, velocity;
        double age, life, startSize, endSize, rotation, spin;

        double size() const { return std::max(0.0, std::lerp(startSize, endSize, age / life)); }
    };

    void emit(double seconds);
    void spawn(Vec2 origin, double age);
    void move(Particle& particle, double seconds) const;

    static inline std::list<Particle> pool;

    std::shared_ptr<const ParticleOptions> options;
    Juggler& clock;
    std::list<Particle> particles;  // spliced from and to the pool; the oldest first
    double timeLeft = 0;
    double owed = 0;  // the share of the next particle that is already due
    bool paused = false;
    std::optional<Vec2> lastEmitterPosition;
};
