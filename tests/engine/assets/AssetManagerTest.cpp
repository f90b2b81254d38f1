/*
 * Runs AssetManager against a small folder that is written afresh for each test, with AppFolder's
 * root pointed at it. Enqueued paths are read during the simulated frames after load, so a test
 * has to run sim.frames before it expects a callback or looks up a result. The tests then fetch by
 * name and kind, free by name, and compare what broken files do when failures are reported and
 * when they are skipped.
 */
#include "engine/assets/AssetManager.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "bake/TempFolder.h"
#include "engine/app/AppFolder.h"
#include "engine/formats/ContentError.h"
#include "engine/render/TexturePage.h"
#include "support/EngineTest.h"

namespace {

class Assets : public EngineTest {
protected:
    Assets() {
        AppFolder::setRoot(folder.path());
        std::filesystem::create_directories(folder.path() + "/group/inner");
        for (const char* name : {"sheet", "inner/spark"}) {
            Bitmap(16, 8).savePng(folder.path() + "/group/" + name + ".png");
        }
        write("group/inner/spark.xml", "<emitter/>");
        write("group/sheet.data", "bytes");
        // run01 is listed before run00, so the sorted answer to getTextures cannot come from the
        // order in the file.
        write("group/sheet.xml", R"(<TextureAtlas>
            <SubTexture name="run01" x="8" y="0" width="8" height="8"/>
            <SubTexture name="run00" x="0" y="0" width="4" height="4"
                        frameX="-2" frameY="0" frameWidth="12" frameHeight="8"/></TextureAtlas>)");
    }
    void write(const std::string& path, const char* text) {
        std::ofstream(folder.path() + "/" + path) << text;
    }

    bake::TempFolder folder;
    AssetManager assets{2};
};

TEST_F(Assets, AFolderLoadsOnALaterFrameByNameAndKindAndIsFreedByName) {
    const int pages = TexturePage::count();
    std::string order;
    assets.enqueue("group");
    // The callback looks up a picture itself, which shows that the content is ready before the
    // first completion runs.
    assets.load([&] { order += assets.getTexture("run00") ? "first " : "early "; });
    assets.load([&] { order += "second"; });
    EXPECT_EQ(order, "");
    sim.frames(5);
    EXPECT_EQ(order, "first second");

    ASSERT_EQ(assets.getTextures("run").size(), 2u);
    EXPECT_EQ(assets.getTextures("run")[0]->width(), 6);
    // The cut sits 2 pixels inside its frame and is 4 pixels square; at scale 2 that gives x 1 and
    // a 2 by 2 area.
    EXPECT_EQ(assets.getTextures("run")[0]->area(), (Rect{1, 0, 2, 2}));
    // run01 starts at pixel 8 of the 16-pixel sheet, hence 0.5, and is half its width and its full
    // height.
    EXPECT_EQ(assets.getTextures("run")[1]->uv(), (Rect{0.5, 0, 0.5, 1}));
    EXPECT_TRUE(assets.getXml("spark") && !assets.getTextureAtlas("spark"));
    EXPECT_EQ(asText(assets.requireByteArray("sheet")), "bytes");
    EXPECT_THAT([&] { assets.requireTexture("run02"); },
                testing::ThrowsMessage<ContentError>(
                    testing::StrEq("run02: no such picture in group, group/inner")));

    // Removing the atlas must free the sheet behind its cuts as well, or the page count stays
    // above where it began.
    assets.removeTextureAtlas("sheet");
    assets.removeTexture("spark");
    EXPECT_EQ(TexturePage::count(), pages);
}

TEST_F(Assets, ALoadStartedWhenAnotherEndsEndsOnALaterFrame) {
    std::vector<std::string> order;
    assets.enqueue("group/sheet.png");
    assets.load([&] {
        order.push_back("first");
        assets.enqueue("group/sheet.data");
        // This load starts while the first one is ending. It has to wait for the next frame, so
        // the loop below sees one entry and then two.
        assets.load([&] { order.push_back("second"); });
    });
    for (const auto& expected : {std::vector<std::string>{"first"}, {"first", "second"}}) {
        sim.frames(1);
        EXPECT_EQ(order, expected);
    }
}

TEST_F(Assets, ADisposedLoaderCallsNobody) {
    assets.enqueue("group");
    assets.load([] { ADD_FAILURE(); });
    assets.dispose();
    sim.frames(5);
}

TEST_F(Assets, ABrokenFileIsAnErrorThatNamesItUnlessFailuresAreSkipped) {
    write("cut.png", "\x89PNG\r\n");
    write("cut.xml", "<a><b>");
    write("cut.mp3", "ID3");
    // Well-formed XML, but there is no alone.png beside it to cut pictures from.
    write("alone.xml", "<TextureAtlas/>");
    for (const char* path : {"cut.png", "cut.xml", "cut.mp3", "alone.xml", "absent.fnt"}) {
        // Each path is tried twice on the same manager, so a load that failed must not hinder the
        // next one.
        for (const bool skips : {false, true}) {
            bool loaded = false;
            assets.setSkipsFailures(skips);
            assets.enqueue(path);
            assets.load([&] { loaded = true; });
            if (!skips) {
                EXPECT_THAT([&] { sim.frames(1); },
                            testing::ThrowsMessage<ContentError>(testing::StartsWith(path)));
            }
            sim.frames(1);
            EXPECT_EQ(loaded, skips) << path;
        }
    }
    // group/.. is the root itself, so the second .. climbs out of it.
    EXPECT_THROW(AppFolder::read("group/../../secret"), ContentError);
}

}  // namespace
