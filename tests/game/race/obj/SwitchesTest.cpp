/*
 * Checks what toggles do to the things that share their id: camera zones, landscape covers, planks
 * and joints. Most tests open a level with one toggle at x 1000, drive the player to points before
 * and after it, and compare the state of the targets. Several repeat this after a restart, which
 * must put the targets back and leave the toggle ready to fire again. Planks are found by probing
 * a point for a body, and are held by pointer so that they can still be asked after they have left
 * the space.
 */
#include "game/race/RaceValues.h"
#include "game/race/creator/ClassNames.h"
#include "game/race/obj/CameraZone.h"
#include "game/race/physics/RacePhysics.h"
#include "game/race/view/RaceViewCurrent.h"
#include "support/RaceWorldTest.h"

namespace {

/// The player drives through a toggle for the id 1 at x 1000; what it switches hangs far above.
class Switches : public RaceWorldTest {
protected:
    static constexpr double Y = -2000;

    void open(Value::Array targets, Value::Object toggle = {}) {
        // The defaults go in front of the caller's values here and in `plank`, so a key that is
        // given twice appears last in the caller's form. The bend test relies on this to replace
        // the default `vertices`.
        toggle.insert(toggle.begin(), {{"x", 1000}, {"width", 300}, {"height", 400}, {"id", 1}});
        targets.push_back(record("ToggleE", toggle));
        world.open(flatLevel(targets));
    }

    void driveTo(double x) {
        ASSERT_TRUE(world.runUntil([&] { return world.car().x > x; }, 10));
    }

    static Value plank(double x, Value::Object params = {}) {
        params.insert(params.begin(), {{"x", x},
                                       {"y", Y},
                                       {"vertices", vertices({{0, 0}, {100, 0}})},
                                       {"shapeH", 20},
                                       {"physic", true},
                                       {"graphic", true}});
        return record(ClassNames::PLANK, params);
    }

    static Value joint(int type, Vec2 point, Value::Object params = {}) {
        params.insert(params.end(), {{"type", type}, {"x", point.x}, {"y", point.y}});
        return record("JointE", params);
    }

    // Null means that nothing solid is at the point. Where bodies overlap, only the first one
    // found is returned.
    static physics::BodyPtr bodyAt(Vec2 point) {
        std::vector<physics::BodyPtr> found;
        RacePhysics::currentSpace().bodiesUnderPoint(point, found);
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(Switches, AnOnOffToggleHoldsItsZoneWhileThePlayerIsInsideEvenAfterARestartThere) {
    open({record("CameraZoneE", {{"id", 1}, {"width", 3000}, {"height", 960}})}, {{"off", true}});
    driveTo(1000);
    // The car is taken out of the toggle by the restart and never drives out of it. The toggle
    // must forget it all the same, or the zone would still be on at x 700.
    world.restart();
    world.step();
    // The toggle spans x 850 to 1150. At 1150 the zone still holds, because the rear of the car
    // has not left yet.
    for (const auto& [x, inside] :
         {std::pair{700, false}, {900, true}, {1150, true}, {1350, false}}) {
        driveTo(x);
        EXPECT_EQ(CameraZone::current != nullptr, inside) << x;
    }
}

TEST_F(Switches, ABotFiresOnlyAToggleThatIsMeantForBots) {
    for (const bool forBots : {false, true}) {
        world.open(
            flatLevel(
                {record("BotWP", {{"x", 3000}, {"y", -50}}),
                 plank(0, {{"isStatic", true}, {"id", 1}, {"action", 1}}),
                 record(
                     "ToggleE",
                     {{"x", 3300}, {"width", 50}, {"height", 400}, {"id", 1}, {"bot", forBots}})}),
            RaceWorld::readCar(1), {RaceWorld::readCar(2)});
        world.run(2);
        // The plank covers x 0 to 100 and has action 1, so an empty spot at its middle means that
        // the toggle has fired.
        EXPECT_EQ(bodyAt({50, Y}) == nullptr, forBots);
    }
}

// Although the toggle has `off` set, the cover stays hidden after the car has left it, and the
// counter reads 1, not 2. The restart brings the cover back and starts the count again.
TEST_F(Switches, ASecretCountsOnceARace) {
    open({record(ClassNames::LANDSCAPE, {{"id", 1}, {"layer", 2}})}, {{"off", true}});
    const auto& cover =
        *RaceViewCurrent::layer(RaceViewCurrent::FRONT_DECOR_LAYER).children().at(0);
    world.car().stats->hidden = true;
    for (int race = 0; race < 2; ++race, world.restart(), world.step()) {
        EXPECT_TRUE(cover.visible());
        driveTo(1400);
        EXPECT_FALSE(cover.visible());
        EXPECT_EQ(world.car().stats->counter, 1);
    }
}

TEST_F(Switches, PlanksFallOrVanishAndReturnOnARestart) {
    open({plank(0, {{"isStatic", true}, {"id", 1}}),
          plank(200, {{"isStatic", true}, {"id", 1}, {"action", 1}})});
    const auto& pictures = RaceViewCurrent::layer(RaceViewCurrent::OBJECTS_LAYER).children();
    // Both bodies are looked up before anything moves. The pointers stay usable when a plank falls
    // away from its place or is taken out of the space.
    const auto falling = bodyAt({50, Y}), vanishing = bodyAt({250, Y});
    for (int race = 0; race < 2; ++race, world.restart(), world.step()) {
        driveTo(600);
        EXPECT_LT((falling->position() - Vec2{50, Y}).length(), 0.01);
        EXPECT_LT((pictures[0]->bounds().center() - Vec2{50, Y}).length(), 0.01);
        EXPECT_TRUE(vanishing->space() && pictures[1]->visible());
        driveTo(1400);
        EXPECT_GT(falling->position().y, Y + 100);
        EXPECT_EQ(pictures[0]->position(), falling->position());
        EXPECT_FALSE(vanishing->space() || pictures[1]->visible());
    }
}

TEST_F(Switches, AFallingPlankPassesThroughTheCarBelowItToTheGroundEachRace) {
    // Low over the player's car at the start, and as wide as the road that it covers in the fall.
    world.open(flatLevel({record(ClassNames::PLANK, {{"x", -300},
                                                     {"y", -110},
                                                     {"vertices", vertices({{0, 0}, {600, 0}})},
                                                     {"shapeH", 20},
                                                     {"physic", true},
                                                     {"isStatic", true},
                                                     {"id", 1}})}));
    const auto falling = bodyAt({-250, -110});
    for (int race = 0; race < 2; ++race, world.restart(), world.step()) {
        world.step();
        // The targets of id 1 are activated directly, since the plank has to fall while the car is
        // still beneath it, long before a toggle could be reached.
        for (const auto& target : RaceValues::activatablesOf(1)) target->activate();
        world.run(0.8);
        // The y axis points down, so a greater y than the car's means that the plank has passed
        // through it.
        EXPECT_GT(falling->position().y, world.car().y) << "race " << race;
    }
}

TEST_F(Switches, APlankFollowsItsBendsItsStraightVerticesAndItsRotation) {
    const auto fixed = [](double x, const std::vector<Vec2>& line, double rotation = 0) {
        return plank(x, {{"isStatic", true}, {"vertices", vertices(line)}, {"rotation", rotation}});
    };
    open({fixed(0, {{0, 0}, {100, 0}, {100, 100}}), fixed(500, {{0, 0}, {50, 0}, {100, 0}}),
          fixed(1000, {{0, 0}, {100, 0}}, 90)});
    // The planks are 20 thick, so they reach 10 to each side of their line. At the corner (100,
    // 0), the point (105, -6) is 7.8 away and solid, while (109, -9) is 12.7 away and empty. The
    // probes around x 550 show no gap at a vertex on a straight line. A rotation of 90 turns the
    // last plank to point down, so (1009, 95) is solid and (1050, 0) is not.
    const std::pair<Vec2, bool> probes[] = {
        {{105, -6}, true},  {{109, -9}, false}, {{108, 95}, true},
        {{50, 50}, false},  {{549, 9}, true},   {{551, -9}, true},
        {{550, 12}, false}, {{1009, 95}, true}, {{1050, 0}, false}};
    for (const auto& [point, solid] : probes) {
        EXPECT_EQ(bodyAt(point + Vec2{0, Y}) != nullptr, solid) << point.x << ", " << point.y;
    }
}

TEST_F(Switches, JointsHoldUntilFiredAndAgainAfterARestart) {
    const Value::Object fired{{"toggleId", 1}};
    // Type 1 joints work in pairs: the one at Y - 80 is the upper end from which the one on the
    // plank hangs, so firing the lower one is enough to let go. Types 0 and 2 hold a plank by a
    // single point, and type 3 turns it at the given speed.
    open({plank(0), joint(0, {10, Y}, fired),                              // swings
          plank(300), joint(1, {350, Y - 80}), joint(1, {350, Y}, fired),  // hangs
          plank(600), joint(2, {610, Y}, fired),                           // sticks out
          plank(900), joint(3, {950, Y}, {{"speed", 2}}),                  // always turns
          plank(1200), joint(3, {1250, Y}, {{"speed", -2}, {"toggleId", 1}})});
    std::vector<physics::BodyPtr> planks;
    for (double x = 50; x < 1300; x += 300) planks.push_back(bodyAt({x, Y}));
    for (int race = 0; race < 2; ++race, world.restart()) {
        world.run(0.4);
        EXPECT_GT(planks[0]->rotation(), 0.5);
        // The first plank's centre is at x 50 and its pin at x 10, which is -40 in the plank's own
        // coordinates. That point must stay at Y while the rest swings.
        EXPECT_NEAR(planks[0]->localToWorld({-40, 0}).y, Y, 2);
        EXPECT_NEAR(planks[1]->position().y, Y, 2);
        EXPECT_NEAR(planks[2]->rotation(), 0, 0.02);
        EXPECT_NEAR(planks[3]->angularVelocity(), 2, 0.05);
        EXPECT_NEAR(planks[4]->angularVelocity(), 0, 0.05);
        driveTo(1700);
        // The first three joints let go when fired, so their planks have dropped. Firing the last
        // one starts its motor instead: the plank turns at -2 and stays at its height.
        for (const int loose : {0, 1, 2}) EXPECT_GT(planks[loose]->position().y, Y + 150) << loose;
        EXPECT_NEAR(planks[4]->angularVelocity(), -2, 0.05);
        EXPECT_NEAR(planks[4]->position().y, Y, 2);
    }
}

// The car has joints of its own, so an empty level gives the number to compare with. The attempts
// fail for different reasons: empty air at x 200, a static plank at 350, the unknown type 9, a
// type 1 joint without a partner, and a pair with id 2 that joins only the static plank and air.
TEST_F(Switches, AJointWithNothingToHoldIsNotMade) {
    open({});
    const std::size_t ofTheCar = RacePhysics::currentSpace().joints().size();
    open({plank(0), plank(300, {{"isStatic", true}}), joint(0, {200, Y}), joint(2, {350, Y}),
          joint(9, {50, Y}), joint(1, {50, Y}, {{"id", 1}}), joint(1, {350, Y}, {{"id", 2}}),
          joint(1, {200, Y}, {{"id", 2}})});
    EXPECT_EQ(RacePhysics::currentSpace().joints().size(), ofTheCar);
}

}  // namespace
