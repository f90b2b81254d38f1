/*
 * Packs one race with breakable props, pickups, explosives, switchable mechanisms and zones, and
 * checks that it can be rewound and torn down from the middle of the action. `openLevel` joins the
 * record lists from four builders and opens them as one level. The restart test keeps one
 * `snapshot` of the fresh world, then for each named moment runs up to it, restarts, compares,
 * counts the pools and drives to the finish. The closing test opens and closes the level twice,
 * following the race's objects through weak pointers and comparing global counts with those taken
 * before the first race.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/render/TexturePage.h"
#include "game/race/RaceValues.h"
#include "game/race/creator/ClassNames.h"
#include "game/race/item/BombItem.h"
#include "game/race/item/ItemsData.h"
#include "game/race/item/MissileItem.h"
#include "game/race/item/SheepItem.h"
#include "game/race/item/TrapItem.h"
#include "game/race/obj/BatsAnim.h"
#include "game/race/obj/CameraZone.h"
#include "game/race/obj/CrownAnim.h"
#include "game/race/particles/ExplodeAnim.h"
#include "game/race/particles/TntParticles.h"
#include "game/race/view/RaceViewCurrent.h"
#include "interfaces/IUpdated.h"
#include "support/TrackTest.h"

namespace {

/// A short race past the props of several themes and every mechanism, with items in play.
class CrowdedTrack : public TrackTest {
protected:
    void openLevel() {
        Value::Array records = props();
        // The three temporary arrays live in an initializer list that lasts as long as the loop,
        // so `more` can be a reference to each of them.
        for (const auto& more : {pickupsAndExplosives(), mechanisms(), zones()}) {
            records.insert(records.end(), more.begin(), more.end());
        }
        // The records mix props of several themes in one level, so the art of these themes is
        // loaded before the world opens.
        for (const int theme : {1, 3, 5, 6}) world.loadArt(theme);
        openWithBot(-200, records);
    }

    static Value::Array props() {
        Value::Array records{standing("CactusE", 300, {40, 70}, {{"rotation", 10}}),
                             standing("CactusE", 400, {40, 70}, {{"type", 1}}),
                             standing("MarsDestE", 500, {40, 70}),
                             standing("IceDestE", 600, {40, 70}),
                             standing("BirdsE", 700, {40, 40}),
                             standing("BirdsE", 800, {40, 40}, {{"type", 1}}),
                             standing("HayE", 1500, {44, 44}),
                             standing("GBarrel", 1800, {40, 52}),
                             standing("GBarrel", 2100, {40, 52}, {{"type", 1}}),
                             standing("ShopE", 2400, {0, 140}),
                             standing("ShopE", 2700, {0, 140}, {{"type", 1}})};
        // Hands of types 0 to 4 stand 80 apart from x 900 to 1220, in the gap between the last
        // birds at 800 and the hay at 1500.
        for (int type = 0; type < 5; ++type) {
            records.push_back(standing("Hand", 900 + 80 * type, {30, 50}, {{"type", type}}));
        }
        return records;
    }

    static Value::Array pickupsAndExplosives() {
        // Only index 4 of the box's weights is above zero, so the draw has a single outcome and
        // the missile moment below does not depend on luck. The group around x 3600 carries
        // different delays, 0.1 and 0.3, so it does not go off in one step; the moment with three
        // TNT bodies left falls inside that spread.
        Value::Array records{
            standing("ItemBox", 3000, {42, 100}, {{"probably", "0,0,0,0,1"}, {"bot", false}}),
            standing("TntE", 3600, {40, 40}),
            standing("Barrel", 3642, {40, 52}, {{"delay", 0.1}}),
            standing("TntE", 3642, {40, 40}, {{"y", -72}, {"delay", 0.3}}),
            standing("TntE", 3642, {40, 40}, {{"y", -112}, {"delay", 0.3}}),
            standing("Barrel", 3900, {40, 52}, {{"type", 1}}),
            standing("BombE", 7000, {})};
        for (int type = 0; type < 5; ++type) {
            records.push_back(standing("CoinE", 3100 + 60 * type, {0, 80}, {{"type", type}}));
        }
        return records;
    }

    /// They hang above the track, and one toggle works them all.
    static Value::Array mechanisms() {
        // The defaults, id -1 and action 0, are for the loose planks, which carry no switch id of
        // their own and are held by a joint instead. The two static planks share id 1 and differ
        // in action: 0 drops the plank and 1 makes it vanish.
        const auto plank = [](double x, bool isStatic, int id = -1, int action = 0) {
            return record(ClassNames::PLANK, {{"x", x},
                                              {"y", -260},
                                              {"vertices", vertices({{0, 0}, {50, 0}, {100, 0}})},
                                              {"shapeH", 20},
                                              {"graphic", true},
                                              {"physic", true},
                                              {"isStatic", isStatic},
                                              {"id", id},
                                              {"action", action}});
        };
        const auto joint = [](double x, double y, int type) {
            return record("JointE",
                          {{"x", x}, {"y", y}, {"type", type}, {"speed", 2}, {"toggleId", 1}});
        };
        const Value cover = vertices({{0, 0}, {200, 0}, {200, 80}, {0, 80}});
        // The toggle at x 5300 has the id that the static planks, the button and the landscape
        // cover share, and that the joints name as `toggleId`. Its hint 2 is what
        // `expectPlaysThrough` looks for later. The second toggle is only 400 wide inside a camera
        // zone 1600 wide and has `off` set, so the zone is current only while the player is within
        // the toggle.
        return {plank(4200, true, 1, 0),
                plank(4350, true, 1, 1),
                plank(4500, false),
                joint(4510, -260, 0),
                plank(4650, false),
                joint(4700, -260, 1),
                joint(4700, -340, 1),
                plank(4800, false),
                joint(4850, -260, 2),
                plank(4950, false),
                joint(5000, -260, 3),
                standing("dec_button", 5300, {}, {{"scaleX", 1}, {"scaleY", 1}, {"id", 1}}),
                standing("dec_flag_anim", 5400, {}, {{"scaleX", 1}, {"scaleY", 1}}),
                record(ClassNames::LANDSCAPE,
                       {{"x", 5200}, {"y", -200}, {"vertices", cover}, {"layer", 4}, {"id", 1}}),
                standing("ToggleE", 5300, {40, 400}, {{"id", 1}, {"hint", 2}}),
                standing("CameraZoneE", 5700, {1600, 600}, {{"id", 2}}),
                standing("ToggleE", 5700, {400, 400}, {{"id", 2}, {"off", true}})};
    }

    // Chances are set to 0 or 1, which leaves nothing to a draw and keeps the races alike. The
    // finish at x 9000 lies beyond the last prop, the bomb at 7000, so a car has the whole course
    // behind it when it finishes.
    static Value::Array zones() {
        return {standing("dec_start", -500, {60, 200}),
                standing("ZoneEnter", 100, {}),
                standing("BoostZone", 500, {100, 200}, {{"chance", 1}}),
                standing("BrakeZone", 1500, {20, 200}, {{"chance", 0}}),
                standing("JumpZone", 2500, {100, 200}, {{"chance", 1}}),
                standing("TiltZone", 2700, {50, 200}, {{"backChance", 1}}),
                standing("FinishZone", 9000, {200, 3000})};
    }

    /// Every body in the world and every picture that shows, with its pose.
    static std::vector<std::string> snapshot() {
        std::vector<std::string> lines;
        // Positions are rounded to whole units and angles to hundredths, so tiny floating-point
        // differences after a restart do not count as changes. An angle of 0.5236, for instance,
        // is written as 52.
        const auto describe = [](Vec2 at, double angle) {
            return testing::PrintToString(
                std::array{std::lround(at.x), std::lround(at.y), std::lround(100 * angle)});
        };
        for (const auto& body : RacePhysics::currentSpace().bodies()) {
            // A body without shapes has to be skipped here, because the next line reads shape 0.
            if (body->shapeCount() == 0) continue;
            const physics::Shape& shape = body->shape(0);
            lines.push_back("body " + describe(body->position(), body->rotation()) +
                            describe(body->velocity(), body->angularVelocity()) +
                            testing::PrintToString(std::tuple{body->tags().bits, body->isDynamic(),
                                                              body->frozen(), shape.sensor(),
                                                              shape.filter().collisionMask}));
        }
        // A `std::function` is used because the lambda calls itself by name. A hidden object ends
        // the walk for its whole subtree, so what hangs below it adds no lines, and a child left
        // visible by mistake shows up only if its parents are visible too.
        const std::function<void(DisplayObject&)> visit = [&](DisplayObject& object) {
            if (!object.visible()) return;
            lines.push_back("picture " + describe(object.position(), object.rotation()));
            if (const auto* sprite = dynamic_cast<Sprite*>(&object)) {
                for (const auto& child : sprite->children()) visit(*child);
            }
        };
        for (int id = 0; id < RaceViewCurrent::LAYER_COUNT; ++id) {
            // The particles layer stays out of the comparison, so leftover particles are not seen
            // by the snapshot; `expectPooled` looks at the particle kinds instead.
            if (id != RaceViewCurrent::PARTICLES_LAYER) visit(RaceViewCurrent::layer(id));
        }
        // Joints enter only as a number: a lost or doubled joint is noticed, but not which one it
        // was.
        lines.push_back("joints " + std::to_string(RacePhysics::currentSpace().joints().size()));
        return lines;
    }

    /// The pool holds, once each, all of its kind that are registered and not `held`.
    template <class T, class Registry>
    static void expectPooled(const Registry& registry, std::size_t held = 0) {
        // The cast also counts objects of classes derived from T. A kind that has not been made
        // yet gives 0 on both sides and passes. If fewer than `held` were made, the unsigned
        // subtraction below wraps to a huge number and the check fails.
        const std::size_t made = std::ranges::count_if(
            registry, [](const auto& object) { return dynamic_cast<T*>(object.get()); });
        EXPECT_EQ(T::pool.size(), made - held);
        EXPECT_EQ(std::set(T::pool.begin(), T::pool.end()).size(), T::pool.size());
    }

    // The sum proves that each of the five coins was paid once in this race: the types 0 to 4 pay
    // 1, 10, 100, 1000 and 10000, together 11111. A restart must therefore bring back the coins
    // and clear the money. The ASSERT leaves only this helper, so the calling test goes on after a
    // failure here.
    void expectPlaysThrough() {
        ASSERT_TRUE(world.runUntil([&] { return world.allFinished(); }, 60));
        EXPECT_TRUE(tagged(CbTypes::TNT | CbTypes::BOMB_ITEM).empty());
        EXPECT_THAT(world.hints, testing::Contains(2));
        EXPECT_EQ(RaceValues::currentMoney, 11111);
    }
};

// `built` is taken once, before the first step, so each restart is held against the fresh level
// and not against the restart before it; small drifts cannot add up unseen.
TEST_F(CrowdedTrack, RestartedAtAnyMomentItIsAsBuiltAndPlaysThroughAgain) {
    openLevel();
    const auto built = snapshot();
    const auto busy = [](const auto& flight) { return flight->visible(); };
    // These conditions are asked again and again while the race runs, and some of them also act on
    // the world to bring their moment about. Each one starts from a restarted race.
    const std::vector<std::pair<const char*, std::function<bool()>>> moments{
        {"birds", [&] { return busy(CrownAnim::current) && busy(BatsAnim::current); }},
        {"shop", [&] { return world.car().x > 2750; }},
        {"chain", [&] { return tagged(CbTypes::TNT).size() == 3; }},
        {"missile",
         [&] {
             // The missile can be used only once the box has put something in the slot, so this
             // tries on each call until a missile body exists.
             if (world.car().getUseItem(0, true)) world.car().useItem(ItemsData::MISSILE);
             return !tagged(CbTypes::MISSILE_ITEM).empty();
         }},
        {"sheep",
         [&] {
             // Six sheep are put down within a single call, and returning true at once keeps that
             // from happening again on the next step.
             if (world.car().x < 1000) return false;
             for (int i = 0; i < 6; ++i) SheepItem::get()->put(&world.car());
             return true;
         }},
        {"trapped",
         [&] {
             // The test for time 0 makes the trap go down once per race. It relies on the
             // condition being asked before the first step and on the preceding restart having set
             // the clock back.
             if (world.time == 0) TrapItem::get()->put(&world.bot(0), 250, 0, 0);
             return !world.car().drive();
         }},
        {"camera", [] { return static_cast<bool>(CameraZone::current); }},
        {"bombed", [&] { return tagged(CbTypes::BOMB_ITEM).empty(); }},
        {"finished", [&] { return world.allFinished(); }},
    };
    for (const auto& [name, reached] : moments) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(world.runUntil(reached, 60));
        // A few more steps let the thing that has just begun get under way, so the restart
        // interrupts it and does not merely catch its first frame.
        world.step(4);
        keepShot(std::string("every-") + name);
        world.restart();

        // The order of bodies and pictures may change when objects leave the world and come back,
        // so the lines are compared without regard to order.
        EXPECT_THAT(snapshot(), testing::UnorderedElementsAreArray(built));
        // Each kind is counted in the registry that holds it: missiles and sheep in `updated`, the
        // others in `reseted`. One BombItem is expected outside its pool, as the level has one
        // BombE record that needs it after a restart.
        expectPooled<TrapItem>(RaceValues::reseted);
        expectPooled<BombItem>(RaceValues::reseted, 1);
        expectPooled<MissileItem>(RaceValues::updated);
        expectPooled<SheepItem>(RaceValues::updated);
        expectPooled<ExplodeAnim>(RaceValues::reseted);
        expectPooled<TntParticles>(RaceValues::reseted);
        // Matching the snapshot shows only that the world looks as built; driving to the finish
        // shows that it also still works. The restart after it gives the next moment a fresh race.
        expectPlaysThrough();
        world.restart();
    }
}

// The page and listener counts are taken before the first race and compared after both, so
// something left behind by either race is noticed. Opening a second time also shows that a closed
// race does not hinder the next one.
TEST_F(CrowdedTrack, ClosedInMidRaceItLeavesNothingBehind) {
    const int pages = TexturePage::count();
    const std::size_t listeners = sim.stage().enterFrameSignal.numListeners();
    for (int race = 0; race < 2; ++race) {
        openLevel();
        ASSERT_TRUE(world.runUntil([] { return tagged(CbTypes::TNT).size() == 3; }, 30));
        // A missile aimed at the bot, a sheep and a trap are added while the explosives are half
        // gone, so that closing meets items in use as well as the level's own objects.
        MissileItem::get()->put(&world.car(), world.bot(0).chassis());
        SheepItem::get()->put(&world.car());
        TrapItem::get()->put(&world.car(), 0, 0, 0);
        world.step(2);

        // Weak pointers do not keep their objects alive, so `expired` tells whether the last owner
        // has let go. Pointers to `const void` let bodies and both registries' objects share one
        // list.
        std::vector<std::weak_ptr<const void>> made;
        made.insert(made.end(), RaceValues::updated.begin(), RaceValues::updated.end());
        made.insert(made.end(), RaceValues::reseted.begin(), RaceValues::reseted.end());
        for (const auto& body : RacePhysics::currentSpace().bodies()) {
            if (!body->tags().empty() && !userData(*body).handler) made.push_back(body);
        }
        world.close();
        // Two frames pass before the counting, which gives time to whatever is released on a frame
        // and not within `close` itself.
        sim.frames(2);

        // The projection counts the pointers that have not expired, that is, the objects still
        // alive; it must be zero.
        EXPECT_EQ(std::ranges::count(made, false, &std::weak_ptr<const void>::expired), 0);
        EXPECT_TRUE(RacePhysics::currentSpace().bodies().empty());
        EXPECT_TRUE(RacePhysics::currentSpace().joints().empty());
        EXPECT_EQ(TexturePage::count(), pages);
        EXPECT_EQ(sim.stage().enterFrameSignal.numListeners(), listeners);
    }
}

}  // namespace
