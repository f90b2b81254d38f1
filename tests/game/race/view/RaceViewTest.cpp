/*
 * Checks what a race draws behind and under the track, and what happens to it on restart, on close
 * and when a picture is missing. The healthy cases run on a wide screen with a stage colour that
 * gives away uncovered spots, either through the layers' bounds or through a screenshot. The
 * damaged case runs from a temporary copy of the application folder, made of links with one layer
 * picture left out, and expects the load to fail with a message that names the picture.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "bake/TempFolder.h"
#include "engine/formats/ContentError.h"
#include "game/GameConfig.h"
#include "game/race/view/BgView.h"
#include "game/race/view/RaceViewRendo.h"
#include "support/RaceWorldTest.h"

namespace {

namespace fs = std::filesystem;

/// The baked application folder, but with a layer picture left out of a theme's folder at both
/// qualities of art.
class ThemeWithoutLayer : public bake::TempFolder {
public:
    ThemeWithoutLayer(int theme, const std::string& layer) {
        const std::string file = "theme" + std::to_string(theme) + "/" + layer + ".png";
        // Both qualities are stripped, so the picture is missing whichever of the two the game
        // picks.
        linkAllBut(Simulator::bakedAppFolder(), path(), {"sd/" + file, "h960/" + file});
    }

private:
    /// Links the entries of `from` into `to`, but makes the folders on the way to a left-out file
    /// afresh.
    static void linkAllBut(const fs::path& from, const fs::path& to,
                           const std::vector<fs::path>& leftOut) {
        // Goes down one folder per call. For "sd/theme3/layer1.png" it creates "sd", then "theme3"
        // inside it, links their other entries whole, and at the last level skips "layer1.png".
        // Folders on the way must be real ones, because a link to the whole folder would bring the
        // picture back.
        for (const auto& entry : fs::directory_iterator(from)) {
            const fs::path name = entry.path().filename();
            std::vector<fs::path> inside;
            bool left = false;
            for (const fs::path& file : leftOut) {
                if (*file.begin() != name) continue;
                // Drops the first part of the path. When nothing remains the result is ".", which
                // means that this entry is itself the file to leave out; otherwise the rest is
                // passed on to the next level.
                const fs::path rest = file.lexically_relative(name);
                rest == "." ? left = true : (inside.push_back(rest), false);
            }
            if (left) continue;
            if (inside.empty()) {
                fs::create_symlink(entry.path(), to / name);
            } else {
                fs::create_directory(to / name);
                linkAllBut(entry.path(), to / name, inside);
            }
        }
    }
};

/// On a 21:9 screen, whose stage shows magenta wherever nothing is drawn.
class RaceView : public RaceWorldTest {
protected:
    static constexpr Color NOTHING = 0xFF00FF;

    RaceView() : RaceWorldTest({.size = {560, 240}}) { sim.stage().setColor(NOTHING); }
};

TEST_F(RaceView, EveryThemesBackgroundCoversTheScreenWhereverItScrolls) {
    for (int theme = 0; theme < 8; ++theme) {
        world.open(flatLevel({}, {{"theme", theme}}));
        BgView& background = *sim.find<BgView>();
        const auto& layers = background.children();
        ASSERT_EQ(layers.size(), 3U) << "theme " << theme;
        // Steps of 37 stop the layers at many different offsets, so a seam that opens only at some
        // scroll positions is likely to be met.
        for (double x = 0; x < 13000; x += 37) {
            background.update(x, 0);
            for (const auto& layer : layers) {
                const Rect bounds = layer->bounds();
                ASSERT_LE(bounds.x, 0) << "theme " << theme << " at " << x;
                ASSERT_GE(bounds.right(), GameConfig::GAME_W) << "theme " << theme << " at " << x;
                ASSERT_GE(bounds.bottom(), GameConfig::GAME_H) << "theme " << theme;
            }
        }
        background.update(1000, 0);
        // The layers scroll at different rates: 1000 units of travel move the second by a fifth of
        // that and the third by two fifths.
        EXPECT_EQ(std::pair(layers[1]->x(), layers[2]->x()), std::pair(-200.0, -400.0));
    }
}

TEST_F(RaceView, ARestartKeepsTheBackgroundAndACloseEmptiesEverything) {
    world.open(flatLevel());
    // A weak pointer does not keep the view alive, so its expiry after the close proves that
    // nothing else holds it.
    const std::weak_ptr background = sharedFrom(sim.find<BgView>());
    world.restart();
    EXPECT_EQ(sim.find<BgView>(), background.lock().get());
    world.close();
    EXPECT_TRUE(background.expired());
    constexpr int LAYERS = RaceViewCurrent::LAYER_COUNT;
    for (int id = 0; id < LAYERS; ++id) EXPECT_EQ(world.view().getContainer(id)->numChildren(), 0);
    // The count is one past the last valid id, and such an id yields null instead of a container.
    EXPECT_EQ(world.view().getContainer(LAYERS), nullptr);
}

TEST_F(RaceView, TheGroundShowsNoEdgeEvenFromTheLidAtEitherEnd) {
    openSource("theme west\nstart\njump\nfinish");
    // The background would cover the bottom corners and hide a gap in the ground.
    sim.find<BgView>()->setVisible(false);
    const GroundRecord& path = *world.level().all<GroundRecord>().at(4);
    ASSERT_TRUE(path.camera);
    for (const bool left : {true, false}) {
        // The vertices are relative to the path's own x, which is added below. The car is put 50
        // or 100 units inside an end, so the view reaches out beyond it.
        const double x = left ? path.vertices.front().x + 50 : path.vertices.back().x - 100;
        world.view().update(0, path.x + x, -3100, 3000);
        const Bitmap shot = sim.screenshot();
        // The bottom corner on the side of the end is where missing ground would let the stage
        // colour through.
        EXPECT_NE(shot.colorAt(left ? 0 : shot.width - 1, shot.height - 1), NOTHING) << left;
    }
}

struct DamagedTheme {
    ThemeWithoutLayer files{3, "layer1"};
};

/// A race on a theme whose folder lacks a layer picture.
class RaceViewOfDamagedTheme : private DamagedTheme, public RaceWorldTest {
protected:
    RaceViewOfDamagedTheme() : RaceWorldTest({.size = {560, 240}, .appFolder = files.path()}) {}
};

TEST_F(RaceViewOfDamagedTheme, NamesTheMissingPicture) {
    EXPECT_THAT(
        [&] {
            world.open(flatLevel({}, {{"theme", 3}}));
        },
        testing::ThrowsMessage<ContentError>(
            testing::EndsWith("theme3/layer1.png: is missing, and the race's background "
                              "needs it")));
    EXPECT_EQ(GameConfig::artType.empty(), false);
}

}  // namespace
