#include <gmock/gmock.h>

#include "engine/app/AppFolder.h"
#include "game/GameConfig.h"
#include "game/gfx/data/GFXStorage.h"
#include "support/EveryKindLevel.h"
#include "support/RaceWorldTest.h"

namespace {

/// On a screen of each quality: sd, then h960.
class RaceArt : public RaceWorldTest, public testing::WithParamInterface<ScreenSize> {
protected:
    RaceArt() : RaceWorldTest({.size = GetParam()}) { GFXStorage::missing.clear(); }
};

TEST_P(RaceArt, EveryMapFindsAllTheArtItAsksFor) {
    EXPECT_EQ(GameConfig::artType, GetParam().height <= 480 ? "sd" : "h960");
    for (const std::string& path : AppFolder::filesAt("maps")) {
        if (!path.ends_with(".vkx")) continue;
        const std::string name = path.substr(5, path.size() - 9);
        // Alone, so that no other theme's art stands in for what is missing.
        world.close();
        GFXStorage::clearAll();
        world.openMap(name);
        world.run(1);
        EXPECT_THAT(GFXStorage::missing, testing::IsEmpty()) << name;
        GFXStorage::missing.clear();
    }
}

TEST_P(RaceArt, EveryKindOfThingFindsItsArtUntilTheLastCarIsHome) {
    // With explosions, items, fire and the props that it borrows from other themes.
    world.loadArt(5);
    world.loadArt(6);
    openSource(EVERY_KIND_LEVEL);
    EXPECT_TRUE(world.runUntil([&] { return world.allFinished(); }, 60));
    EXPECT_THAT(GFXStorage::missing, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothQualities, RaceArt,
                         testing::Values(ScreenSize{853, 480}, ScreenSize{1280, 720}));

}  // namespace
