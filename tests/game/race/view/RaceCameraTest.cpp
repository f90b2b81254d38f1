/*
 * Drives the race camera frame by frame and reads the result from the matrix of the layer it
 * moves. `seen` turns that matrix back into the visible part of the level, which the tests compare
 * with worked-out rectangles. Calls build on one another, because zoom, current path and tweening
 * carry over from frame to frame.
 */
#include "game/race/view/RaceCamera.h"

#include <gtest/gtest.h>

#include "engine/display/Sprite.h"
#include "game/GameConfig.h"
#include "game/race/creator/LevelRecords.h"
#include "game/race/obj/CameraZone.h"
#include "game/race/view/CameraPathes.h"

namespace {

class Camera : public testing::Test {
protected:
    Camera() {
        GameConfig::GAME_W = 800;
        camera.setup(layer, 800, 480);
    }

    /// The part of the level that is on the screen, to a whole unit.
    Rect seen() const {
        // Inverting the layer's matrix maps the screen back into level units; rounding then allows
        // exact comparison despite scaling errors.
        const Rect r = layer.matrix().inverted().apply(Rect{0, 0, 800, 480});
        return {std::round(r.x), std::round(r.y), std::round(r.width), std::round(r.height)};
    }

    Sprite layer;
    RaceCamera camera;
    CameraPathes paths;
};

TEST_F(Camera, ZoomsOutWithSpeedByTwoUnitsAFrame) {
    const auto heightAfter = [&](int frames, double speed) {
        for (int i = 0; i < frames; ++i) camera.focusOnCar(paths, 0, 0, speed);
        return seen().height;
    };
    EXPECT_EQ(heightAfter(1, 500), 480);
    EXPECT_EQ(seen().center(), (Vec2{150, -100}));
    // Ten frames at 2 units each widen the height from 480 to 500. The limit of 960 is then 230
    // frames away, well within the next 300.
    EXPECT_EQ(heightAfter(10, 5000), 500);
    EXPECT_EQ(heightAfter(300, 5000), 960);
    // At height 960 the view is 1600 wide around (150, -100), so it spans x -650 to 950 and y -580
    // to 380, with the tested edges counted as outside.
    EXPECT_TRUE(camera.inCamera(949, 379));
    EXPECT_FALSE(camera.inCamera(950, 0));
    EXPECT_FALSE(camera.inCamera(0, -580));
    EXPECT_EQ(heightAfter(10, 0), 940);
    EXPECT_EQ(heightAfter(300, 1750), 720);
}

TEST_F(Camera, StandsOnTheNearestPathBelowTheCarAndKeepsTheCarInView) {
    paths.addPathByPoints({{0, 2000}, {1000, 2000}});
    // The repeated first point makes a segment of no length, which the height lookup has to
    // survive.
    paths.addPathByPoints({{0, 1000}, {0, 1000}, {1000, 1200}});
    camera.focusOnCar(paths, 500, 800, 0);
    // The sloping path is at 1100 under x 500, and the view's bottom rests there: 620 + 480 =
    // 1100.
    EXPECT_EQ(seen(), (Rect{250, 620, 800, 480}));
    camera.focusOnCar(paths, 0, 400, 0);
    // The path lies 600 below the car, too far for a height of 480, so the view grows to 700 and
    // keeps the car 100 below its top.
    EXPECT_EQ(std::pair(seen().y, seen().bottom()), std::pair(300.0, 1000.0));
    EXPECT_FALSE(camera.tweening);

    camera.focusOnCar(paths, 500, 1700, 0);
    EXPECT_TRUE(camera.tweening);
    // The car has dropped below the upper path, so the target is the one at 2000, centred at 2000
    // - 240 = 1760. The first frame covers 0.3 of the way from 650.
    EXPECT_NEAR(seen().center().y, 650 + 0.3 * (1760 - 650), 1);
}

TEST_F(Camera, SmoothingWaitsForThePathAfterTheFirst) {
    paths.addPathByPoints({{0, 100}, {100, 100}});
    // The path spans x 0 to 100. The first time on it the camera jumps, and only the return after
    // leaving it is smoothed.
    for (const auto& [x, smooth] : {std::pair{-50, false}, {50, false}, {150, false}, {50, true}}) {
        camera.focusOnCar(paths, x, 0, 0);
        EXPECT_EQ(camera.tweening, smooth) << x;
    }
}

TEST_F(Camera, GlidesToAZoneAndFollowsTheCarAlongItsLongSide) {
    const struct {
        Vec2 size, car, center;
        double scale;
    } cases[] = {
        {{800, 480}, {0, 900}, {1000, 0}, 1},       {{1600, 600}, {0, 900}, {840, 0}, 0.8},
        {{1600, 600}, {900, 9}, {900, 0}, 0.8},     {{1600, 600}, {5000, 0}, {1160, 0}, 0.8},
        {{1600, 2000}, {0, 300}, {1000, 300}, 0.5}, {{400, 480}, {0, 0}, {1000, 240}, 2},
        {{400, 480}, {0, 300}, {1000, -240}, 2}};
    for (const auto& [size, car, center, scale] : cases) {
        const auto zone = std::make_shared<CameraZone>();
        zone->create({{{1000, 0}, size.x, size.y}});
        zone->activate();
        const double before = camera.prevScale;
        camera.focusOnCameraZone(car.x, car.y);
        // One call closes 0.3 of the gap to the zone's scale, the larger of 800 / width and 480 /
        // height: for 1600 x 600 that is 0.8 rather than 0.5.
        EXPECT_NEAR(camera.prevScale, before + 0.3 * (scale - before), 1e-9);
        // After a hundred more calls about 0.7 to the power of 101 of the gap is left, too little
        // to show after rounding.
        for (int i = 0; i < 100; ++i) camera.focusOnCameraZone(car.x, car.y);
        EXPECT_EQ(seen().center(), center) << size.x << " x " << size.y << " at " << car.x;
    }
}

}  // namespace
