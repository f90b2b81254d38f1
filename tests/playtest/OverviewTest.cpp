#include "playtest/Overview.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "bake/Job.h"
#include "bake/TempFolder.h"
#include "engine/render/Bitmap.h"
#include "game/race/creator/ClassNames.h"
#include "support/RaceWorldTest.h"

namespace {

constexpr Color SKY = 0xBFE0F5, GAP = 0xFFFFFF;

/// The overview's own screen, on a level whose ground is flat from end to end.
class Overview : public RaceWorldTest {
protected:
    Overview() : RaceWorldTest({.size = {1920, 1080}}) {}

    /// The bands of rows between the white gaps, as their first and last line.
    static std::vector<std::pair<int, int>> bandsOf(const Bitmap& picture) {
        std::vector<std::pair<int, int>> bands;
        bool inBand = false;
        for (int y = 0; y < picture.height; ++y) {
            const bool gap =
                picture.colorAt(0, y) == GAP && picture.colorAt(picture.width / 2, y) == GAP;
            if (!gap && !inBand) bands.emplace_back(y, y);
            if (!gap) bands.back().second = y;
            inBand = !gap;
        }
        return bands;
    }
};

TEST_F(Overview, DrawsTheGroundOfEachRowWhereTheLevelHasIt) {
    Value::Array records = {
        record("FinishZone", {{"x", 12000}, {"y", -100}, {"width", 100}, {"height", 400}})};
    // Coins above the ground, and a camera path within it that keeps a depth of ground in view.
    std::vector<Vec2> cameraPath;
    for (int x = 0; x <= 12000; x += 500) {
        records.push_back(record("CoinE", {{"x", x}, {"y", -40}}));
        cameraPath.push_back({double(x), 0});
    }
    records.push_back(
        record(ClassNames::GROUND,
               {{"vertices", vertices(cameraPath)}, {"camera", true}, {"cameraOffsetY", 200}}));
    world.open(flatLevel(records));

    const bake::TempFolder folder;
    const char* shots = std::getenv("QUENDRY_SHOTS");
    const std::string path = (shots ? shots : folder.path()) + "/overview.png";
    saveOverview(sim, world, path);
    const Bitmap picture = Bitmap::decode(bake::readSource(path), path);

    // Rows of 5000 units from the car's start to beyond the finish.
    ASSERT_EQ(picture.width, 1920);
    const auto bands = bandsOf(picture);
    ASSERT_EQ(bands.size(), 3U);
    std::vector<int> groundTops;
    for (const auto& [top, bottom] : bands) {
        for (int x = 10; x < picture.width; x += 60) {
            SCOPED_TRACE("at " + std::to_string(x) + ", " + std::to_string(top));
            EXPECT_EQ(picture.colorAt(x, top), SKY);
            EXPECT_NE(picture.colorAt(x, bottom), SKY);
            int lowestSky = bottom;
            while (lowestSky > top && picture.colorAt(x, lowestSky) != SKY) --lowestSky;
            groundTops.push_back(bottom - lowestSky);
        }
    }
    const auto [least, most] = std::ranges::minmax(groundTops);
    EXPECT_LE(most - least, 2) << "the flat ground is not drawn flat";
    EXPECT_GE(least, 40) << "the ground is not in view";
}

}  // namespace
