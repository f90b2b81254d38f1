/*
 * Steps a Juggler by hand to check when tweens and delayed calls run, and runs simulated time to
 * check Timer and Clock. The juggler tests rest on the order in which entries are added, since
 * entries due at the same moment affect each other.
 */
#include "engine/display/Juggler.h"

#include "engine/app/Clock.h"
#include "engine/app/Timer.h"
#include "engine/display/Quad.h"
#include "support/EngineTest.h"

namespace {

TEST(Juggler, ATweenWaitsOutItsDelayAndCanRestartFromItsOwnCompletion) {
    Juggler clock;
    Quad quad(1, 1);
    Tween tween;
    clock.add(&tween.reset(&quad, 1).delay(1).moveX(30).onComplete(
        [&] { clock.add(&tween.reset(&quad, 1, Easing::EaseOutBack).moveX(130)); }));
    // Set after moveX was called, so the tween must read its start when the motion begins: halfway
    // from 10 to 30 is 20. The restarted one runs from 30 to 130 and overshoots to 138.77 halfway.
    quad.setX(10);
    for (const double x : {10.0, 10.0, 20.0, 30.0, 138.77, 130.0, 130.0}) {
        clock.advanceTime(0.5);
        EXPECT_NEAR(quad.x(), x, 0.01);
    }
    EXPECT_FALSE(clock.contains(&tween));
}

TEST(Juggler, NothingRunsOnWhatIsDisposedDestroyedOrCancelled) {
    auto clock = std::make_unique<Juggler>();
    const auto fail = [] { ADD_FAILURE(); };
    auto disposed = std::make_shared<Quad>(1, 1), destroyed = std::make_shared<Quad>(1, 1);
    // Added first, so both quads are gone before the entries bound to them come due at the same
    // time.
    clock->delayCall([&] { disposed->dispose(), destroyed.reset(); }, 1);
    for (Quad* quad : {disposed.get(), destroyed.get()}) {
        clock->tween(quad, 1).fadeTo(0).onComplete(fail);
        clock->delayCall({quad, fail}, 1);
    }
    clock->delayCall(fail, 1)->cancel();
    // Destroys the juggler from inside its own advanceTime; the call added after it must then not
    // run.
    clock->delayCall([&] { clock.reset(); }, 1);
    clock->delayCall(fail, 1);
    clock->advanceTime(1);
    EXPECT_FALSE(clock);
}

using Time = EngineTest;

TEST_F(Time, ATimerCountsOnlyActiveTime) {
    int ticks = 0;
    Timer timer;
    timer.startRepeating(0.04, [&] { ++ticks; });
    sim.wait(1);
    EXPECT_EQ(ticks, 25);
    sim.backend.inject(AppEvent::Deactivate);
    sim.wait(1);
    EXPECT_EQ(ticks, 25);
}

TEST_F(Time, MidnightIsLocal) {
    constexpr double HOUR = 3600;
    const double noon = sim.backend.startDate;
    // At noon UTC it is 7:00 in zone -5, so midnight was 7 hours ago. In zone 13 it is already
    // 1:00 of the next day.
    for (auto [zone, midnight] : {std::pair{0, -12}, {-5, -7}, {13, -1}}) {
        sim.backend.utcOffset = zone * HOUR;
        EXPECT_EQ(Clock::localMidnightMs(), (noon + midnight * HOUR) * 1000) << zone;
    }
}

}  // namespace
