/*
 * Checks the shipped maps, both by driving the first one and by reading all their files. The
 * driving tests open the map in the world and step it while they watch the camera or steer the
 * tilt. The file tests go through the map folder, pass over what is not a .vkx file, and gather
 * decor, missions and class names into sorted containers before they compare anything. Art is kept
 * in a shared store, which has to be emptied between themes.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/app/AppFolder.h"
#include "engine/formats/Json.h"
#include "game/data/Missions.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/RaceValues.h"
#include "game/race/car/PlayerController.h"
#include "game/race/creator/ClassNames.h"
#include "game/race/view/RaceViewRendo.h"
#include "support/RaceWorldTest.h"

namespace {

/// On a 21:9 screen.
class Maps : public RaceWorldTest {
protected:
    Maps() : RaceWorldTest({.size = {1680, 720}}) {}
};

TEST_F(Maps, ANewPlayerWinsTheFirstLevelUnderACalmCamera) {
    world.openMap("1");
    const Sprite& raceLayer = *world.view().getContainer(0)->parent();
    world.step();
    // A fixed point of the screen, expressed in the race layer's coordinates, shows where the
    // camera is; its change from step to step is the camera's movement.
    double bottom = raceLayer.globalToLocal({0, 480}).y, drift = 0, worstJerk = 0;
    int shots = 0;
    while (!world.car().finished && world.time < 80) {
        const double now = raceLayer.globalToLocal({0, 480}).y;
        // Jerk is the change of movement between two steps: if the view moved by 3 and now moves
        // by 5, it is 2. This has to come before the next line, which overwrites both old values.
        worstJerk = std::max(worstJerk, std::abs(now - bottom - drift));
        // The exchange hands back the old position while it stores the new one, so drift becomes
        // the movement of this step.
        drift = now - std::exchange(bottom, now);
        // At most one shot for every two seconds of the race; counting from 100 keeps the names
        // the same length and in order.
        if (world.time > shots * 2) keepShot("level1-" + std::to_string(100 + shots++));
        world.step();
    }
    EXPECT_GT(world.time, 35);
    EXPECT_TRUE(world.car().finished);
    EXPECT_EQ(world.car().position, 1);
    EXPECT_LT(worstJerk, 4);
    EXPECT_EQ(world.hints, (std::vector{0, 1}));
    EXPECT_GT(RaceValues::currentCoin, RaceValues::totalCoins * 0.7);
    EXPECT_TRUE(world.runUntil([&] { return world.allFinished(); }, 30));
}

TEST_F(Maps, EachJumpOfTheFirstLevelAllowsAFlip) {
    world.openMap("1");
    const PlayerCar& car = world.car();
    double takeOff = 0;
    world.runUntil(
        [&] {
            // Follows the rotation while the car is on the ground and stays fixed in flight, so
            // the turn is measured from the take-off.
            if (car.flyTime == 0) takeOff = car.rotation;
            // Up is negative, so this means that the car is still rising at more than 50.
            const bool high = car.flyTime > 0 && car.chassis()->velocity().y < -50;
            // Reads the tilt of the step before: once begun it goes on until the car has turned
            // back by 4.2 radians, about two thirds of a turn. After that it stays off for the
            // rest of the flight, unless the car rises fast again.
            const bool turning = PlayerController::back_tilt && takeOff - car.rotation < 4.2;
            PlayerController::back_tilt = high || (turning && car.flyTime > 0);
            return car.finished;
        },
        80);
    EXPECT_TRUE(car.finished);
    EXPECT_GE(car.stats->backFlip, 3);
}

TEST_F(Maps, AllDecorOfEveryMapHasItsPicture) {
    // Sorted by theme, so that the loop below loads the art of each theme once, however the maps
    // are ordered.
    std::multimap<int, std::pair<std::string, std::string>> decorByTheme;
    for (const std::string& path : AppFolder::filesAt("maps")) {
        if (!path.ends_with(".vkx")) continue;
        const LevelData level = LevelData::parse(AppFolder::readText(path), path);
        for (const DecorRecord* decor : level.all<DecorRecord>()) {
            decorByTheme.insert({level.settings.theme, {path, decor->name}});
        }
    }
    ASSERT_FALSE(decorByTheme.empty());
    // Matches no theme, so the first one is loaded as well.
    int loaded = -1;
    for (const auto& [theme, decor] : decorByTheme) {
        if (std::exchange(loaded, theme) != theme) {
            // Without this, a picture left from the theme before could stand in for one that is
            // missing here.
            GFXStorage::clearAll();
            world.loadArt(theme);
        }
        EXPECT_TRUE(GFXStorage::pivotOf(decor.second)) << decor.first << ": " << decor.second;
    }
}

TEST_F(Maps, BetweenThemTheyUseAllThatALevelCanHold) {
    using Names = std::set<std::string>;
    std::set<int> primaries, secondaries;
    std::set<bool> autoBoost;
    Names maps, classes;
    for (const std::string& path : AppFolder::filesAt("maps")) {
        if (!path.ends_with(".vkx")) continue;
        maps.insert(path);
        const std::string text = AppFolder::readText(path);
        const LevelSettings settings = LevelData::parse(text, path).settings;
        // A type of zero or less names no mission and is left out of the sets.
        if (settings.mission1Type > 0) primaries.insert(settings.mission1Type);
        if (settings.mission2Type > 0) secondaries.insert(settings.mission2Type);
        autoBoost.insert(settings.autoBoost);
        // The file is read a second time as plain JSON, to get the class names just as they are
        // written.
        const Value file = Json::parse(text, path);
        for (const Value& layer : file["layers"].items()) {
            for (const Value& record : layer.items()) classes.insert(*record["className"].string());
        }
    }
    EXPECT_EQ(maps.size(), 54u);
    // Two different values of a bool: some maps have auto boost and some do not.
    EXPECT_EQ(autoBoost.size(), 2u);
    using M = Missions;
    EXPECT_EQ(primaries, (std::set{M::PLACE, M::TIME}));
    // Nothing counts combos, so no level may ask for them.
    EXPECT_EQ(secondaries, (std::set{M::BACK_FLIP, M::FRONT_FLIP, M::FLIP, M::DOUBLE_FLIP,
                                     M::TRIPLE_FLIP, M::MEGA_FLIP, M::DESTROY_SNOWMAN, M::AIR_TIME,
                                     M::BOOST_TIME, M::HIDDEN, M::COIN}));
    for (const std::string_view name :
         std::initializer_list<std::string_view>{ClassNames::GROUND,
                                                 ClassNames::PLANK,
                                                 ClassNames::LANDSCAPE,
                                                 "PlayerWP",
                                                 "BotWP",
                                                 "ZoneEnter",
                                                 "BoostZone",
                                                 "JumpZone",
                                                 "BrakeZone",
                                                 "TiltZone",
                                                 "FinishZone",
                                                 "CoinE",
                                                 "TntE",
                                                 "Barrel",
                                                 "ShopE",
                                                 "CactusE",
                                                 "MarsDestE",
                                                 "IceDestE",
                                                 "BirdsE",
                                                 "Hand",
                                                 "HayE",
                                                 "GBarrel",
                                                 "JointE",
                                                 "ToggleE",
                                                 "CameraZoneE",
                                                 "ItemBox",
                                                 "BombE"}) {
        EXPECT_TRUE(classes.contains(std::string(name))) << name;
    }
    for (const std::string_view prefix : ClassNames::DECOR_PREFIXES) {
        // One class name that starts with the prefix is enough for each prefix.
        EXPECT_THAT(classes, testing::Contains(testing::StartsWith(std::string(prefix))));
    }
}

}  // namespace
