/*
 * Checks that baked armatures look like the drawings they come from. The fixture draws SVG sources
 * into a workshop, bakes them, loads the result through the asset manager and hands skeleton and
 * atlas to the factory. The main test then plays the armature and compares screenshots with the
 * same source rendered directly. Others feed the factory malformed skeletons, or build the cars of
 * the game and look at their bounds.
 */
#include "bake/Workshop.h"
#include "bake/art/Raster.h"
#include "bake/art/Skeleton.h"
#include "engine/app/AppFolder.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Quad.h"
#include "engine/formats/Xml.h"
#include "engine/skeleton/ArmatureFactory.h"
#include "support/EngineTest.h"

namespace {

class Armatures : public EngineTest {
protected:
    /// One pixel is one unit.
    Armatures() : EngineTest({.size{640, 480}}) {}

    void load(const std::string& folder, const std::string& skeleton, const std::string& atlas) {
        assets.enqueue(folder);
        assets.load([] {});
        // Loading goes on while the simulation runs, so the assets may be asked for only after
        // this wait.
        ASSERT_TRUE(sim.waitUntil([&] { return !assets.isLoading(); }));
        // The names are the same for every folder, so a later load takes the place of an earlier
        // one.
        factory.addSkeletonData(assets.requireXml(skeleton), "skeleton");
        factory.addTextureAtlas(assets.getTextureAtlas(atlas), "atlas");
    }

    void loadScene() {
        shop.draw("cars/car7", R"svg(<g q:car="7" q:ground="30" q:ink="">
            <rect q:body="" x="-50" y="-15" width="100" height="30" fill="red"/>
            <rect q:art="lamp" q:frames="4" q:move="0 0; 60 0" x="-40" y="-40" width="20" height="20" fill="aqua"/>
            <rect q:part="" y="-60" width="16" height="60" fill="lime" transform="translate(30 -15)"/>
            <rect q:wheel="back" x="-25" y="-5" width="50" height="10" fill="blue" transform="translate(-30 20)"/>
            <circle q:fire=""/></g>)svg");
        // The scene uses the car drawn above as skin 7, mirrored and enlarged, next to a group
        // whose parts turn, move, scale and fade. It lasts 2 s, and the blue part runs through two
        // cycles in that time.
        shop.draw("menu/scene", R"svg(<g q:armature="scene" q:duration="2">
            <q:use-car skin="7" transform="translate(-150 0) scale(-1.2 1.2)"/>
            <g transform="translate(100 0) rotate(20)" q:turn="0; 90; 0" q:ease="smooth" q:ink="">
              <rect width="90" height="20" fill="yellow"/>
              <rect width="30" height="30" fill="blue" transform="translate(60 0)"
                    q:move="0 0; 0 40" q:scale="1; 1.2 .7" q:fade="1; .2" q:cycles="2" q:phase=".1"/>
              <rect x="70" width="10" height="70" fill="red"/>
            </g></g>)svg");
        // Baking needs both drawings in place, and the root must point to its output before
        // anything is loaded.
        shop.bake();
        AppFolder::setRoot(shop.app("").string());
        load("h960/menu", "skeleton", "texture");
    }

    Workshop shop;
    AssetManager assets{2};
    ArmatureFactory factory;
};

TEST_F(Armatures, PlayWhatTheSheetShowsAtEveryMomentOfEveryLoop) {
    loadScene();
    const auto armature = factory.buildArmature("scene", "skeleton", "atlas");
    // From here on the armature has to live without the factory and the asset manager, so it must
    // hold on to all that it draws.
    factory = {};
    assets.dispose();
    sim.stage().add<Quad>(640, 480, 0x000000);
    sim.stage().addChild(armature);
    armature->setPosition(320, 240);

    bake::SheetLibrary library(shop.root / "content/art");
    const bake::Element scene =
        library.load(shop.root / "content/art/menu/scene.svg").marked("q:armature")[0];
    // 4.7 s lies in the third loop: 4.7 mod 2 = 0.7, which is 0.35 of the duration.
    for (const double seconds : {0.0, 0.3, 1.1, 4.7}) {
        armature->play("anim");
        // Two halves must lead to the same pose as one whole step.
        armature->advanceTime(seconds / 2);
        armature->advanceTime(seconds / 2);
        const Bitmap shown = sim.screenshot();

        bake::Pose pose = bake::armaturePose(scene, bake::Pose::Kind::SNAPSHOT);
        pose.time = std::fmod(seconds, 2) / 2;
        // The rectangle starts at {-320, -240}, so the drawing's origin falls on the same pixel as
        // the armature's position.
        const bake::Pixmap drawn =
            render(expand(scene, pose), Rect{-320, -240, 640, 480}, 1).pixmap;
        int painted = 0, different = 0;
        for (int y = 0; y < drawn.height; ++y) {
            for (int x = 0; x < drawn.width; ++x) {
                painted += drawn.at(x, y) != 0;
                // Compares three channels of 8 bits. Only a gap of more than 90 counts, which
                // forgives soft edges but not a part in the wrong place or colour.
                for (const int shift : {0, 8, 16}) {
                    const int a = drawn.at(x, y) >> shift & 0xFF,
                              b = shown.colorAt(x, y) >> shift & 0xFF;
                    different += std::abs(a - b) > 90;
                }
            }
        }
        // Two empty pictures would also agree, so enough must have been painted.
        EXPECT_GT(painted, 8000);
        EXPECT_LT(different, 20) << "after " << seconds << " s";
    }
}

TEST_F(Armatures, WhatIsMissingOrMalformedIsAContentError) {
    loadScene();
    EXPECT_THROW(factory.buildArmature("other", "skeleton", "atlas"), ContentError);
    EXPECT_THROW(factory.buildArmature("scene", "skeleton", "atlas")->play("walk"), ContentError);
    EXPECT_THROW(factory.addTextureAtlas(nullptr, "none"), ContentError);

    const std::string bone = "<bone rest='1 0 0 1 0 0'/>";
    // In turn: a rest matrix of four numbers, a bone that is its own parent, a slot on bone 1 when
    // only bone 0 exists, an unknown image, an animation without length, a track on bone -1, and a
    // list with a word in it.
    for (const std::string& inside : std::initializer_list<std::string>{
             "<bone rest='1 0 0 1'/>", "<bone parent='0' rest='1 0 0 1 0 0'/>",
             bone + "<slot image='scene/0' bone='1'/>", "<slot image='absent'/>",
             "<animation name='anim' duration='0'/>",
             bone + "<animation name='anim' duration='1'><track bone='-1'/></animation>",
             bone + "<animation name='anim' duration='1'><track bone='0' x='1 a'/></animation>"}) {
        // Parsing, adding and building run together, so the error may come from any of them.
        const auto build = [&] {
            const std::string text =
                "<skeleton><armature name='a'>" + inside + "</armature></skeleton>";
            factory.addSkeletonData(Xml::parse(text, "bad"), "bad");
            factory.buildArmature("a", "bad", "atlas");
        };
        EXPECT_THROW(build(), ContentError) << inside;
    }

    // Kept for last, because without the atlas every build above would fail for this reason alone.
    factory.removeTextureAtlas("atlas");
    EXPECT_THROW(factory.buildArmature("scene", "skeleton", "atlas"), ContentError);
}

TEST_F(Armatures, EveryCarOfTheGameStandsOverItsOriginAndMoves) {
    for (int skin = 1; skin <= 15; ++skin) {
        const std::string name = "car" + std::to_string(skin);
        load("h960/garage_gui/" + name, name + 's', name);
        const auto car = factory.buildArmature(name, "skeleton", "atlas");
        const Rect atRest = car->bounds();
        // y points down, so a bottom edge near 0 means that the car stands on its origin.
        EXPECT_NEAR(atRest.bottom(), 0, 25) << name;
        car->play("anim");
        car->advanceTime(0.3);
        EXPECT_NE(car->bounds(), atRest) << name;

        sim.stage().addChild(car);
        car->setScale(0.55);
        // Five cars to a row: skin 7 gets column 1 and row 1, at {192, 305}.
        const int column = (skin - 1) % 5, row = (skin - 1) / 5;
        car->setPosition(64 + column * 128, 150 + row * 155);
    }
    keepShot("armatures");
}

}  // namespace
