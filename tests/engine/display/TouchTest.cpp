/*
 * Sends touches and keys through the simulator and checks who hears them. record writes each event
 * as a tag and a phase letter into one string, so a single comparison covers both the receivers
 * and their order; step sends a touch and runs the frame that delivers it.
 */
#include "engine/display/Gradient.h"
#include "engine/display/Quad.h"
#include "support/EngineTest.h"
#include "utils/input/KeyState.h"
#include "utils/rendo/DisplayFactory.h"

namespace {

class Touches : public EngineTest {
protected:
    void record(DisplayObject& object, char tag) {
        object.touchSignal.add([this, tag](const Touch& touch) {
            // The phase's number picks the letter, so this relies on Began, Moved and Ended being
            // 0, 1 and 2.
            heard += {tag, "bme"[static_cast<int>(touch.phase)], ' '};
        });
    }
    void step(TouchPhase phase, Vec2 at, int finger = 0) {
        sim.touch(phase, at, finger);
        sim.frames(1);
    }

    std::string heard;
};

TEST_F(Touches, EachFingerStaysWithWhatItBeganOnAndBubblesUp) {
    const auto panel = sim.stage().add<Sprite>();
    const auto left = panel->add<Quad>(100, 100);
    const auto right = sim.stage().add<Quad>(100, 100);
    right->setX(200);
    // This square and the next lie on top of the others, and touches must pass through both.
    sim.stage().add<Quad>(500, 500)->setTouchable(false);
    sim.stage().add<Quad>(500, 500)->setVisible(false);
    record(*left, 'L');
    record(*panel, 'P');
    record(*right, 'R');

    step(TouchPhase::Began, {50, 50}, 1);
    step(TouchPhase::Began, {250, 50}, 2);
    // The finger is now over the right square, yet the left one, where it began, must hear the
    // move.
    step(TouchPhase::Moved, {250, 50}, 1);
    step(TouchPhase::Ended, {50, 50}, 2);
    // Finger 1 is still down, and stopping the stage must end its touch: hence the last Le and Pe.
    sim.stage().stop();
    EXPECT_EQ(heard, "Lb Pb Rb Lm Pm Re Le Pe ");
}

TEST_F(Touches, AHandlerMayDestroyWhatWasTouched) {
    auto box = sim.stage().add<Sprite>();
    // The box goes while the touch is on its way up, so B is never heard, but the stage still gets
    // both the beginning and the end.
    box->add<Quad>(100, 100)->onTouchBegan([&] { discard(box); });
    record(*box, 'B');
    record(sim.stage(), 'S');
    sim.tap(Vec2{50, 50});
    EXPECT_EQ(heard, "Sb Se ");
}

TEST_F(Touches, AButtonIsTriggeredOnlyByAReleaseOverIt) {
    int triggered = 0;
    const auto button =
        DisplayFactory::getButton(&sim.stage(), Gradient::vertical(40, 40, {{0, 1, 0}}), nullptr,
                                  100, 100, true, 0, 0, [&] { ++triggered; });
    // Each case changes something between press and release, while the finger itself stays at (85,
    // 85).
    const std::tuple<const char*, std::function<void()>, int> cases[] = {
        {"held still", [] {}, 1},
        {"dragged away", [&] { button->setX(300); }, 0},
        {"blocked", [&] { sim.stage().setTouchable(false); }, 0},
        {"deactivated", [&] { sim.stage().stop(), sim.stage().start(); }, 0},
    };
    for (const auto& [what, meanwhile, expected] : cases) {
        // Earlier cases leave the button moved or the stage untouchable, so each starts by
        // restoring both.
        triggered = 0;
        button->setX(100);
        sim.stage().setTouchable(true);
        step(TouchPhase::Began, {85, 85});
        meanwhile();
        step(TouchPhase::Ended, {85, 85});
        EXPECT_EQ(triggered, expected) << what;
    }
}

TEST_F(Touches, AKeyHeldWhenTheStageStopsIsReleased) {
    KeyState::activate(sim.stage());
    sim.key('A', true);
    sim.frames(1);
    EXPECT_TRUE(KeyState::isDown('A'));
    sim.stage().stop();
    EXPECT_FALSE(KeyState::isDown('A'));
}

}  // namespace
