#include "bake/Job.h"
#include "engine/app/AppFolder.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/RaceValues.h"
#include "game/race/car/PlayerController.h"
#include "game/race/view/RaceViewRendo.h"
#include "playtest/Overview.h"
#include "playtest/TempFolder.h"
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
    double bottom = raceLayer.globalToLocal({0, 480}).y, drift = 0, worstJerk = 0;
    int shots = 0;
    while (!world.car().finished && world.time < 80) {
        const double now = raceLayer.globalToLocal({0, 480}).y;
        worstJerk = std::max(worstJerk, std::abs(now - bottom - drift));
        drift = now - std::exchange(bottom, now);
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
            if (car.flyTime == 0) takeOff = car.rotation;
            const bool high = car.flyTime > 0 && car.chassis()->velocity().y < -50;
            const bool turning = PlayerController::back_tilt && takeOff - car.rotation < 4.2;
            PlayerController::back_tilt = high || (turning && car.flyTime > 0);
            return car.finished;
        },
        80);
    EXPECT_TRUE(car.finished);
    EXPECT_GE(car.stats->backFlip, 3);
}

TEST_F(Maps, AllDecorOfEveryMapHasItsPicture) {
    std::multimap<int, std::pair<std::string, std::string>> decorByTheme;
    for (const std::string& path : AppFolder::filesAt("maps")) {
        if (!path.ends_with(".vkx")) continue;
        const LevelData level = LevelData::parse(AppFolder::readText(path), path);
        for (const DecorRecord* decor : level.all<DecorRecord>()) {
            decorByTheme.insert({level.settings.theme, {path, decor->name}});
        }
    }
    ASSERT_FALSE(decorByTheme.empty());
    int loaded = -1;
    for (const auto& [theme, decor] : decorByTheme) {
        if (std::exchange(loaded, theme) != theme) {
            GFXStorage::clearAll();
            world.loadArt(theme);
        }
        EXPECT_TRUE(GFXStorage::pivotOf(decor.second)) << decor.first << ": " << decor.second;
    }
}

TEST(Overview, ShowsAWholeMapInRows) {
    const TempFolder folder;
    const char* shots = std::getenv("QUENDRY_SHOTS");
    const std::string path = (shots ? shots : folder.path()) + "/overview.png";
    Arguments arguments({"1", path});
    EXPECT_EQ(runOverview({}, arguments), 0);
    const Bitmap picture = Bitmap::measure(bake::readSource(path), path);
    EXPECT_EQ(picture.width, 1920);
    EXPECT_GT(picture.height, 2000);
}

}  // namespace
