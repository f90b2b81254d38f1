/*
 * Builds levels from records written in the tests and checks what comes out of them in the physics
 * space, the view layers and the static race values. Opening a level replaces what the previous
 * one built, while a restart resets the running values and keeps the bodies. Records omit what a
 * test does not care about, so defaults such as a position of 0 take part in the expected results.
 * The order of the records matters as well: it decides stacking, bot places and whether a toggle
 * finds its target.
 */
#include "engine/display/Image.h"
#include "game/GameData.h"
#include "game/data/vo/LevelMissionsVO.h"
#include "game/race/RaceValues.h"
#include "game/race/ZoneTracker.h"
#include "game/race/creator/ClassNames.h"
#include "game/race/obj/DecorActivatable.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/RacePhysics.h"
#include "game/race/view/RaceViewCurrent.h"
#include "support/RaceWorldTest.h"

namespace {

class LevelBuilding : public RaceWorldTest {
protected:
    static physics::Space& space() { return RacePhysics::currentSpace(); }

    // Whatever body lies there counts, be it ground, decor or a toggle, so the tests probe places
    // where nothing else stands.
    static bool isSolid(Vec2 point) {
        std::vector<physics::BodyPtr> found;
        space().bodiesUnderPoint(point, found);
        return !found.empty();
    }

    /// The tests below tell pictures apart by their x.
    static std::vector<double> order(int layer) {
        std::vector<double> xs;
        for (const auto& child : RaceViewCurrent::layer(layer).children()) xs.push_back(child->x());
        return xs;
    }
};

TEST_F(LevelBuilding, SpreadsTheRecordsOverFrames) {
    const std::pair<std::vector<int>, int> cases[] = {
        // Records by layer, -1 for null; and the frames that they take.
        {{}, 0},
        {{-1, -1}, 0},
        {{0}, 1},
        {{3}, 4},
        {{-1, 3}, 1},
        {{-1, 5}, 2},
        {{2, -1, 7}, 3 + 2},
        {{-1, -1, -1, -1, -1, -1, 12}, 3}};
    // The first layer takes a frame for each record and one more, so 3 records need 4. A later
    // layer takes one more than its size divided by 5 in whole numbers: 3 records need 1, 5 and 7
    // need 2, and 12 need 3. A null layer costs nothing, but an empty first one still takes its
    // frame.
    for (const auto& [sizes, frames] : cases) {
        Value::Array layers;
        for (const int size : sizes) {
            layers.push_back(size < 0 ? Value() : Value::Array(size, record("Unknown", {})));
        }
        world.open(levelOf(layers));
        EXPECT_EQ(world.buildFrames, frames) << testing::PrintToString(sizes);
    }
}

TEST_F(LevelBuilding, FillsTheRaceValuesAndARestartBuildsNothing) {
    // The bots keep the order of their records and are not sorted by x. The coin of type 2 is
    // worth 100 and the one without a type 1, which makes 101 in total.
    world.open(flatLevel(
        {record("PlayerWP", {{"x", 70}, {"y", -50}}), record("BotWP", {{"x", 2}}),
         record("BotWP", {{"x", 1}}), record("CoinE", {{"x", 400}, {"y", -40}, {"type", 2}}),
         record("CoinE", {{"x", 9000}}),
         record("FinishZone", {{"x", 5000}, {"width", 50}, {"height", 900}})},
        {{"gravityY", 777}, {"timelimit", 40}, {"prizes", "9,5"}}));
    EXPECT_EQ(world.startPoints.player, (Vec2{70, -50}));
    EXPECT_EQ(world.startPoints.bots, (std::vector<Vec2>{{2, 0}, {1, 0}}));
    EXPECT_EQ(std::tuple(RaceValues::startX, RaceValues::finishX, RaceValues::totalCoins,
                         RaceValues::totalMoney),
              std::tuple(70, 5000, 2, 101));
    EXPECT_EQ(GameData::currentMissions->prizes, (std::vector{9, 5}));

    const std::size_t bodies = space().bodies().size();
    world.run(2);
    // In two seconds the car reaches the coin at 400 but not the one at 9000.
    EXPECT_EQ(RaceValues::currentMoney, 100);
    // No kill happens in this level, so the value is set by hand to let the reset show.
    RaceValues::kill = 3;
    world.restart();
    EXPECT_EQ(world.buildFrames, 0);
    // The start points are read from records, and a restart goes through none.
    EXPECT_FALSE(world.startPoints.player);
    EXPECT_EQ(RaceValues::currentMoney + RaceValues::currentCoin + RaceValues::kill, 0);
    // The count was taken before the coin was collected, so it has to come back without anything
    // being built twice.
    EXPECT_EQ(space().bodies().size(), bodies);
    EXPECT_EQ(space().gravity().y, 777);
    EXPECT_EQ(RaceValues::timeLimit, 40);
}

TEST_F(LevelBuilding, GroundIsSolidToItsThicknessAlongNormalsOrADirection) {
    const auto ground = [](double x, const std::vector<Vec2>& line, Value::Object params) {
        params.insert(params.end(), {{"x", x}, {"physic", true}, {"vertices", vertices(line)}});
        return record(ClassNames::GROUND, params);
    };
    // With y growing downward this is a V whose lowest point is at 300, 300. The vertices are
    // relative to the record's x.
    const std::vector<Vec2> valley{{0, 0}, {300, 300}, {600, 0}};
    world.open(levelOf({Value::array(
        {ground(2000, valley, {}),
         ground(4000, valley, {{"directed", true}, {"direction", 90}, {"thick", 40}}),
         ground(6000, {{0, 0}, {100, 0}}, {{"customMaterial", true}, {"dyFriction", 0.25}})})}));
    // The first ground has the default thickness of 128. At its lowest point the two normals
    // average to straight down, so it is solid to 300 + 128 = 428: 420 is inside and 435 is not.
    // At its left end the normal leans outward, so it reaches beyond its own x to 1940. The
    // directed ground goes straight down by 40. Under x = 4150 it spans 150 to 190, which puts 185
    // inside and 195 outside, and it does not reach left to 3990.
    const std::pair<Vec2, bool> probes[] = {
        {{2300, 290}, false}, {{2301, 420}, true}, {{2300, 435}, false}, {{1940, 70}, true},
        {{3990, 20}, false},  {{4150, 185}, true}, {{4150, 195}, false}, {{6050, 125}, true}};
    for (const auto& [point, solid] : probes) {
        EXPECT_EQ(isSolid(point), solid) << point.x << ", " << point.y;
    }
    const auto hit = space().rayCast({{6050, -50}, {0, 1}, 100}, Filters::RAY);
    EXPECT_EQ(hit->body->shape(0).material().dynamicFriction, 0.25);
    EXPECT_TRUE(userData(*hit->body).isGround);
}

TEST_F(LevelBuilding, DegenerateGeometryBuildsWhatItCanOrNothing) {
    // In turn: no point, one point, coinciding points, points in a line, a line that runs back on
    // itself, an outline that crosses itself and one of almost no area.
    const std::vector<Vec2> outlines[] = {{},
                                          {{5, 5}},
                                          {{5, 5}, {5, 5}, {5, 5}},
                                          {{0, 0}, {50, 0}, {100, 0}},
                                          {{0, 0}, {100, 0}, {0, 0}},
                                          {{0, 0}, {100, 100}, {100, 0}, {0, 100}},
                                          {{0, 0}, {1e-5, 1e-5}, {0, 1e-5}}};
    Value::Array records;
    for (const auto& outline : outlines) {
        for (const auto kind : {ClassNames::GROUND, ClassNames::PLANK, ClassNames::LANDSCAPE}) {
            // The size is used as thickness, shape height and density alike, so each of them is
            // tried at zero and below. With 7 outlines and 3 kinds this makes 63 records.
            for (const double size : {0, 20, -20}) {
                records.push_back(record(kind, {{"x", 300},
                                                {"y", -200},
                                                {"vertices", vertices(outline)},
                                                {"physic", true},
                                                {"shape", true},
                                                {"line", true},
                                                {"graphic", true},
                                                {"camera", true},
                                                {"thick", size},
                                                {"shapeH", size},
                                                {"density", size}}));
            }
        }
    }
    for (const char* kind :
         {"ToggleE", "CameraZoneE", "FinishZone", "BoostZone", "ItemBox", "TntE", "CactusE", "HayE",
          "JointE", "dec_start", "wild_rocks", "wild_none", "wild_none_anim"}) {
        records.push_back(record(kind, {{"x", 200}, {"y", -40}, {"width", 0}, {"height", 0}}));
    }
    std::ranges::reverse(records);
    world.open(flatLevel(records));
    world.run(2);
    world.restart();
    world.run(1);
    // Drawing is part of the test, because a bad outline may build and step without trouble and
    // fail when it is rendered.
    sim.screenshot();
    // A NaN from a broken body would spread through contacts to the car's position.
    EXPECT_TRUE(std::isfinite(world.car().x));
}

TEST_F(LevelBuilding, SceneryIsStackedByItsDepthAndItsName) {
    const auto shape = [](double x, int depth) {
        return record(ClassNames::LANDSCAPE, {{"x", x}, {"layer", depth}});
    };
    const auto decor = [](double x, const char* name, bool front = false) {
        return record(name, {{"x", x}, {"front", front}});
    };
    world.open(levelOf({Value::array(
        {decor(1, "wild_rocks"), shape(2, 0), shape(3, 0), shape(4, 1), shape(5, 3),
         decor(6, "dec_cone"), decor(7, "wild_grass_front"), decor(8, "dec_cone", true),
         decor(9, "dec_cone", true), shape(10, 2), shape(11, 4), decor(12, "wild_rocks", true)})}));
    // From back to front. Depths 0, 3 and 1 lie here in that order, between the dec_ pictures at
    // the back and the wild_ ones in front. Of two shapes at depth 0 the later record goes beneath
    // the earlier.
    EXPECT_EQ(order(RaceViewCurrent::LANSCAPE_LAYER), (std::vector<double>{6, 3, 2, 5, 4, 1}));
    // Depths 4 and 2 belong to this layer, beneath the decor. Equal cones keep the order of their
    // records here, and the name ending in _front brings the grass here without the flag.
    EXPECT_EQ(order(RaceViewCurrent::FRONT_DECOR_LAYER),
              (std::vector<double>{11, 10, 8, 9, 7, 12}));
}

TEST_F(LevelBuilding, DecorTakesBothScalesOrElseItsSize) {
    world.open(levelOf({Value::array(
        {record("wild_rocks", {{"scaleX", -2}, {"scaleY", 3}, {"width", 10}, {"rotation", 90}}),
         record("wild_rocks", {{"scaleX", 2}, {"width", 10}, {"height", 20}}),
         record("dec_start", {{"x", 3000}, {"width", 10}, {"height", 900}})})}));
    const auto& pictures = RaceViewCurrent::layer(RaceViewCurrent::LANSCAPE_LAYER).children();
    // The dec_ picture lies beneath the others and comes first although its record is last. Its
    // height of 900 does not stretch it but sizes its body, which reaches 450 down from y = 0 and
    // so covers 440.
    EXPECT_EQ(pictures[0]->scaleY(), 1);
    EXPECT_TRUE(isSolid({3000, 440}));
    EXPECT_EQ(std::tuple(pictures[1]->scaleX(), pictures[1]->scaleY(), pictures[1]->rotation()),
              std::tuple(-2, 3, PI / 2));
    EXPECT_NEAR(pictures[2]->width(), 10, 1e-6);
    EXPECT_NEAR(pictures[2]->height(), 20, 1e-6);
}

TEST_F(LevelBuilding, AToggleNeedsAHintOrAnEarlierTargetOfThisRace) {
    const Value target = record("wild_rocks", {{"id", 4}});
    const Value toggle =
        record("ToggleE", {{"id", 4}, {"x", 5000}, {"y", -99}, {"width", 9}, {"height", 9}});
    const auto hint = [](int id) { return record("ToggleE", {{"hint", id}, {"id", -1}}); };

    world.open(flatLevel({hint(1), target, toggle}));
    EXPECT_TRUE(isSolid({5000, -99}));
    EXPECT_FALSE(RaceValues::hideTilt);

    // The toggle now comes before its target and is not built. The previous level had a target
    // with the same id, so this also shows that targets do not carry over. Hint 1 alone left
    // hideTilt off, and with hint 7 added it is on.
    world.open(flatLevel({hint(7), hint(1), toggle, target}));
    EXPECT_FALSE(isSolid({5000, -99}));
    EXPECT_TRUE(RaceValues::hideTilt);
    EXPECT_FALSE(RaceValues::hideJump);
}

TEST_F(LevelBuilding, AZonesItemsAreOnWhileTheCarIsBetweenItAndTheNext) {
    world.open(flatLevel({record("ZoneEnter", {{"x", 100}}), record("ZoneEnter", {{"x", 200}}),
                          record("wild_rocks", {{"id", 0}})}));
    // The zone is given the decor of id 0 by hand, so the tracker has something to switch.
    RaceValues::zones.at(0).items = RaceValues::activatables.at(0);
    const auto& item = dynamic_cast<DecorActivatable&>(*RaceValues::zones[0].items.at(0));
    ZoneTracker tracker;
    // The range includes its start and excludes its end: 100 and 199 are inside, 99 and 200 are
    // not. This decor is hidden while it is on, hence the negation below.
    for (const auto& [x, on] : {std::pair{99, false}, {100, true}, {199, true}, {200, false}}) {
        tracker.update(x);
        EXPECT_EQ(!item.visible(), on) << x;
    }
}

}  // namespace
