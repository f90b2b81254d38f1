/*
 * Checks emission, lifetime, motion, colour and parsing of particle emitters. The fixture builds
 * options from a line of XML and a plain white texture, puts the system on the stage and drives it
 * with a clock of its own, so that particle counts follow from rate times time. One test leaves
 * that clock out and lets the frames of the simulation drive the system.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/display/Quad.h"
#include "engine/formats/ContentError.h"
#include "engine/formats/Xml.h"
#include "support/EngineTest.h"

namespace {

class Particles : public EngineTest {
protected:
    /// One pixel is one unit.
    Particles() : EngineTest({.size{640, 480}}) {}

    static std::shared_ptr<ParticleOptions> options(const std::string& xml) {
        const auto white = [] {
            Bitmap bitmap(2, 2);
            std::ranges::fill(bitmap.pixels, 0xFF);
            return bitmap;
        };
        return ParticleOptions::fromXml(Xml::parse(xml, "test"), Texture::fromPainter(white, 1));
    }

    /// Emits 100 particles a second, which live for one.
    std::shared_ptr<ParticleSystem> make(const std::string& attributes = "",
                                         const std::string& children = "") {
        // The rate comes from maxParticles divided by life, here 100 / 1. The attributes go into
        // the emitter tag, the children after its life element.
        return sim.stage().add<ParticleSystem>(
            options("<emitter maxParticles='100' " + attributes + "><life value='1'/>" + children +
                    "</emitter>"),
            clock);
    }

    void run(double seconds) {
        // Rounded, because a product just below a whole number would otherwise lose a step. 0.8 s
        // gives 40 steps of 0.02 s.
        for (int step = 0; step < std::lround(seconds * 50); ++step) clock.advanceTime(0.02);
    }

    Juggler clock;
};

TEST_F(Particles, AStartEmitsForItsOwnTimeOrThatOfTheOptions) {
    // At 100 a second, 0 falls back on the duration of 0.3 s and gives 30, 0.11 s gives 11, and an
    // endless start gives 80 in the 0.8 s that run. None is old enough to die.
    for (const auto& [seconds, count] :
         {std::pair{0.0, 30}, {0.11, 11}, {ParticleSystem::ENDLESS, 80}}) {
        const auto system = make("duration='0.3'");
        run(0.5);
        EXPECT_EQ(system->numParticles(), 0);
        system->start(seconds);
        run(0.8);
        EXPECT_NEAR(system->numParticles(), count, 1) << seconds;
    }
}

TEST_F(Particles, RestartedEveryStepASlowEmitterKeepsItsRateAndItsLimit) {
    const auto slow = options("<emitter maxParticles='20'><life value='1'/></emitter>");
    // Halving the limit after parsing also halves the rate, to 10 a second.
    slow->maxParticles /= 2;
    const auto system = std::make_shared<ParticleSystem>(slow);
    for (int frame = 1; frame <= 200; ++frame) {
        // A frame is worth only a sixth of a particle, so start() must keep the fraction already
        // gathered; dropping it would mean that nothing is ever emitted.
        system->start(0.1);
        sim.frames(1);
        ASSERT_NEAR(system->numParticles(), std::min(frame / 6, 10), 1) << frame;
        ASSERT_LE(system->numParticles(), 10);
    }
}

TEST_F(Particles, StopLetsThemLiveOutUnlessClearedAndPauseFreezesThem) {
    const auto system = make();
    system->start();
    run(0.5);
    system->pause();
    run(2);
    EXPECT_NEAR(system->numParticles(), 50, 1);
    // Starting ends the pause and stopping at once prevents new particles. Those born in the first
    // 0.3 s pass the age of 1 s during the next 0.8 s, which leaves 20 of 50.
    system->start();
    system->stop();
    run(0.8);
    EXPECT_NEAR(system->numParticles(), 20, 1);
    system->stop(true);
    EXPECT_EQ(system->numParticles(), 0);

    system->start();
    run(0.1);
    system->dispose();
    // A disposed system has lost its particles and ignores a further start.
    system->start();
    run(0.1);
    EXPECT_EQ(system->numParticles(), 0);
}

TEST_F(Particles, TheyFlyAlongTheEmitAngleAndFall) {
    const auto system = make("gravityX='200'", "<speed value='-100'/>");
    system->emitterPosition = {10, 300};
    system->emitAngle = PI / 2;
    // Short enough for a particle or so, which makes the centre of the bounds its position. After
    // 0.8 s gravity has moved it 200 * 0.8² / 2 = 64 to the right, and the negative speed 100 *
    // 0.8 = 80 upwards.
    system->start(0.015);
    run(0.8);
    EXPECT_NEAR(system->localBounds().center().x, 10 + 64, 2);
    EXPECT_NEAR(system->localBounds().center().y, 300 - 80, 2);
}

TEST_F(Particles, AFastEmitterLeavesAnUnbrokenTrailThatChangesColourAndAJumpNone) {
    sim.stage().add<Quad>(640, 480, 0x000000);
    const auto system =
        make("", "<startSize value='12'/><color value='#FF0000'/><color value='#0000FF'/>");
    system->start();
    // Each step moves the emitter by 20 pixels and emits two particles 12 wide. The trail closes
    // only if births are spread along the way, 10 pixels apart.
    for (int x = 0; x < 600; x += 20) {
        system->emitterPosition = {1.0 * x, 100};
        run(0.02);
    }
    // A leap of 300 pixels in one step counts as a jump, so nothing may be born in between.
    system->emitterPosition = {580, 400};
    run(0.02);

    const Bitmap shot = sim.screenshot();
    for (int x = 10; x < 570; ++x) ASSERT_NE(shot.colorAt(x, 100), 0u) << x;
    for (int y = 110; y < 390; ++y) ASSERT_EQ(shot.colorAt(580, y), 0u) << y;
    // Born about half a second before the shot, the particle here is halfway from red to blue.
    EXPECT_NEAR(shot.at(100, 100)[0], 128, 10);
    EXPECT_NEAR(shot.at(100, 100)[2], 128, 10);
    EXPECT_GT(shot.at(580, 400)[0], 245);
}

TEST_F(Particles, AMalformedEmitterIsAContentError) {
    // In turn: a wrong root, no life, far too many particles, a life that its variance could bring
    // down to 0, a word for a number, and a colour with a bad digit.
    for (const char* xml :
         {"<other maxParticles='9'><life value='1'/></other>", "<emitter maxParticles='9'/>",
          "<emitter maxParticles='1e9'><life value='1'/></emitter>",
          "<emitter maxParticles='9'><life value='1' variance='1'/></emitter>",
          "<emitter maxParticles='9' drag='much'><life value='1'/></emitter>",
          "<emitter maxParticles='9'><life value='1'/><color value='#12345G'/></emitter>"}) {
        EXPECT_THROW(options(xml), ContentError) << xml;
    }
}

}  // namespace
