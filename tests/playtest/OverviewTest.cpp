#include <gtest/gtest.h>

#include <cstdlib>

#include "bake/Job.h"
#include "bake/TempFolder.h"
#include "engine/render/Bitmap.h"
#include "playtest/Overview.h"

namespace {

TEST(Overview, ShowsAWholeMapInRows) {
    const bake::TempFolder folder;
    const char* shots = std::getenv("QUENDRY_SHOTS");
    const std::string path = (shots ? shots : folder.path()) + "/overview.png";
    Arguments arguments({"1", path});
    EXPECT_EQ(runOverview({}, arguments), 0);
    const Bitmap picture = Bitmap::measure(bake::readSource(path), path);
    EXPECT_EQ(picture.width, 1920);
    EXPECT_GT(picture.height, 2000);
}

}  // namespace
