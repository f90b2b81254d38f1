/*
 * Plays one level that holds every known kind of record and checks that restarting and closing it
 * are complete. The fixture loads the art and opens the level, so each test begins with a built
 * world. A snapshot of rounded positions stands for the state of that world, and weak pointers
 * show whether its objects outlive it.
 */
#include <set>

#include "game/race/RaceValues.h"
#include "game/race/physics/RacePhysics.h"
#include "game/race/view/RaceViewCurrent.h"
#include "support/EveryKindLevel.h"
#include "support/RaceWorldTest.h"

namespace {

class EveryKind : public RaceWorldTest {
protected:
    EveryKind() {
        world.loadArt(5);
        world.loadArt(6);
        openSource(EVERY_KIND_LEVEL);
    }

    /// Where the bodies are, and the visible things of the level, to a unit.
    static std::multiset<std::pair<long, long>> snapshot() {
        // A multiset counts things that share a place and ignores their order; rounding hides tiny
        // differences in the positions.
        std::multiset<std::pair<long, long>> places;
        const auto add = [&](Vec2 p) { places.insert({std::lround(p.x), std::lround(p.y)}); };
        for (const auto& body : RacePhysics::currentSpace().bodies()) add(body->position());
        using Id = RaceViewCurrent;
        for (const int layer :
             {Id::LANSCAPE_LAYER, Id::OBJECTS_LAYER, Id::FRONT_DECOR_LAYER, Id::FRONT_LAYER}) {
            for (const auto& child : Id::layer(layer).children()) {
                if (child->visible()) add(child->position());
            }
        }
        return places;
    }
};

TEST_F(EveryKind, PlaysThroughAndIsAsBuiltAfterARestartAtAnyMoment) {
    std::set<std::size_t> kinds;
    for (const auto& layer : world.level().layers) {
        for (const LevelRecord& record : *layer) kinds.insert(record.index());
    }
    // The kinds are told apart by their index in the variant, whose alternative for unknown
    // records is the one not expected.
    EXPECT_EQ(kinds.size(), std::variant_size_v<LevelRecord> - 1) << "all but the unknown";

    const auto asBuilt = snapshot();
    // Each run starts from the previous restart, so the moments do not add up, and anything a
    // restart fails to undo shows in the later rounds too.
    for (const double seconds : {2.3, 3.4, 6.1, 8.0, 9.2, 13.0}) {
        world.run(seconds);
        world.restart();
        EXPECT_EQ(snapshot(), asBuilt) << seconds;
    }
    EXPECT_TRUE(world.runUntil([&] { return world.allFinished(); }, 60));
    EXPECT_GT(RaceValues::currentCoin, 0);
}

TEST_F(EveryKind, LeavesNothingBehindWhenItIsClosed) {
    world.run(7);
    // Weak pointers watch the objects without keeping them alive, and as pointers to void they
    // take all three lists.
    std::vector<std::weak_ptr<const void>> objects;
    objects.insert(objects.end(), RaceValues::reseted.begin(), RaceValues::reseted.end());
    objects.insert(objects.end(), RaceValues::updated.begin(), RaceValues::updated.end());
    objects.insert(objects.end(), RaceValues::animatable.begin(), RaceValues::animatable.end());
    world.close();
    EXPECT_EQ(std::ranges::count_if(objects, [](const auto& each) { return !each.expired(); }), 0);
    EXPECT_TRUE(RacePhysics::currentSpace().bodies().empty());
    EXPECT_TRUE(RacePhysics::currentSpace().joints().empty());
    EXPECT_EQ(sim.stage().enterFrameSignal.numListeners(), 0u);
}

}  // namespace
