/*
 * Draws on an 800 by 480 stage and checks pixels, draw calls and measured text. buildScene places
 * the display features side by side and returns probes, points whose colours follow from the
 * geometry. The first test compares those with a screenshot, then takes the shot again after the
 * graphics context was lost. The other tests build small scenes of their own, and call collect
 * where the draw list has to be brought up to date without taking a picture.
 */
#include "engine/assets/AssetManager.h"
#include "engine/display/Button.h"
#include "engine/display/Gradient.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Shape.h"
#include "game/assets/AssetsData.h"
#include "support/EngineTest.h"
#include "utils/rendo/DisplayFactory.h"

#include <functional>

namespace {

constexpr Color RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;

/// 24 x 12, so not a power of two: red on the left and green on the right, over a blue foot.
TexturePtr pattern() {
    return Texture::fromPainter(
        [] {
            Bitmap bitmap(24, 12);
            for (int y = 0; y < 12; ++y) {
                for (int x = 0; x < 24; ++x) {
                    // The index picks the colour channel: 2 for the foot, otherwise 0 or 1 by the
                    // half. Pixel (13, 2) sets channel 1, green. Channel 3 makes each pixel
                    // opaque.
                    bitmap.at(x, y)[y >= 8 ? 2 : x / 12] = bitmap.at(x, y)[3] = 255;
                }
            }
            return bitmap;
        },
        1);
}

class Drawing : public EngineTest {
protected:
    Drawing() : EngineTest({.size = {800, 480}}) {}

    AssetManager assets;

    struct Probe {
        int x, y;
        Color color;
        const char* what;
    };

    // The reference stays good only as long as the parent keeps the object.
    template <class T, class... Args>
    T& put(Sprite& parent, Vec2 at, Args&&... args) {
        const auto object = parent.add<T>(std::forward<Args>(args)...);
        object->setPosition(at);
        return *object;
    }

    // Positions here and the probes at the end belong together: moving an object means working out
    // its probe again.
    std::vector<Probe> buildScene() {
        Stage& stage = sim.stage();
        stage.setColor(0x202020);
        put<Quad>(stage, {10, 10}, 40, 40, RED);
        // Overlaps the red square from x 30 to 50, where adding green to red gives the yellow
        // probed at (40, 20).
        put<Quad>(stage, {30, 10}, 40, 40, GREEN).setBlendMode(BlendMode::Add);
        // Half of 0xE0 over half of the stage's 0x20 is 0x80.
        put<Quad>(stage, {80, 10}, 40, 40, 0xE0E0E0, 0.5);

        Image& turned = put<Image>(stage, {170, 40}, pattern());
        turned.setPivot(12, 6);
        turned.setScale(2);
        // A quarter turn about the middle makes the 48 by 24 picture 24 wide and 48 tall, with its
        // left end on top. The probe at (175, 28) is 12 above the centre, which is 6 picture
        // pixels left of it, in the red.
        turned.setRotation(PI / 2);

        Sprite& grey = put<Sprite>(stage, {220, 10});
        grey.setFilter(ColorMatrixFilter::saturation(-1));
        // The clip ends at x 250 on the stage while the square reaches 280, so (260, 20) must show
        // the background.
        grey.setClipRect(Rect{0, 0, 30, 30});
        // The square sits one sprite deeper, so the filter and the clip have to reach through a
        // nested child.
        grey.add<Sprite>()->add<Quad>(60, 60, RED);
        // The last stop is at half height, and its blue must carry on down to the edge; the probe
        // is 50 of 60 pixels down.
        put<Image>(stage, {300, 10}, Gradient::vertical(2, 60, {{RED, 1, 0}, {BLUE, 1, 0.5}}))
            .setWidth(60);
        put<Image>(stage, {380, 10}, Gradient::radial(120, 60, {{GREEN, 1, 0.5}, {GREEN, 0, 1}}));

        Graphics& g = put<Shape>(stage, {0, 96}).graphics();
        // The shift moves the pattern 12 to the right. The probe at x 138 reads pattern column
        // (138 - 12) % 24 = 6, red, and the one at 150 reads column 18, green.
        g.beginTextureFill(pattern(), Matrix::translation(12, 0));
        g.moveTo(0, 0);
        // The second point pulls the top edge down to y 80 at x 100. The notch probe is at y 24
        // within the shape, above that edge, so a fill that ignored the dent would cover it.
        for (Vec2 p : {Vec2{100, 80}, {200, 0}, {200, 120}, {0, 120}}) g.lineTo(p.x, p.y);
        g.endFill();
        // The line is centred on y 116 of the stage and covers 104 to 128, so 110 meets the upper
        // part and 125 the blue foot. Both probes are 54 pixels along, beyond the first copy of
        // the pattern.
        g.lineTexture(24, pattern());
        g.moveTo(240, 20);
        for (Vec2 p : {Vec2{340, 20}, {400, 90}, {480, 40}}) g.lineTo(p.x, p.y);
        // The box begins at (520, 106) on the stage. Its corner radius of 20 leaves (521, 107)
        // uncovered.
        DisplayFactory::drawRect(g, 120, 80, BLUE, Color{0xFFFFFF}, 20, 520, 10, 4);

        const auto& bold = AssetsData::DEFAULT_TTF_FONT;
        const char* sentence = "AVATAR To wrap a long sentence, naïvely.\nSecond paragraph";
        double x = 10;
        // These text boxes have no probes. They count in the comparison after the lost context,
        // where the whole picture must match.
        for (auto [h, v] : {std::pair{HAlign::Left, VAlign::Top},
                            {HAlign::Center, VAlign::Center},
                            {HAlign::Right, VAlign::Bottom}}) {
            put<Quad>(stage, {x, 240}, 250, 130, 0x3FAEF5);
            const auto& face = h == HAlign::Right ? AssetsData::DEFAULT_TTF_REGULAR_FONT : bold;
            DisplayFactory::getTextField(&stage, 250, 130, sentence, x, 240, face, 22, 0xFFFFFF, h,
                                         v);
            x += 260;
        }
        put<TextField>(stage, {10, 390}, 400, 70, "The Quendry", bold, 56, 0xBBFF00)
            .setRotation(-0.05);

        // The baked bitmap font, a soft-edged picture of an atlas, a button and a flipbook.
        for (const char* path : {"sd/fonts", "sd/roulette_gui"}) assets.enqueue(path);
        assets.load(nullptr);
        // Loading happens during frames, so without these the requireTexture below would find no
        // picture.
        sim.frames(2);
        put<TextField>(stage, {420, 380}, 230, 40, "Bitmap font 1234", "default_font", 28);
        // A plain backing, so that the icon's soft edges blend with a colour other than the
        // stage's.
        put<Quad>(stage, {660, 380}, 60, 90, 0x3FAEF5);
        put<Image>(stage, {675, 390}, assets.requireTexture("diamond_icon")).setScale(1.5);
        // A gradient with one stop is a flat colour, which lets the probe near the button's left
        // edge expect an exact value away from the label.
        Button& button =
            put<Button>(stage, {420, 425}, Gradient::vertical(110, 44, {{0x55AE2D, 1, 0}}));
        button.label().setText("Button");
        button.label().setFont(bold, 24);
        auto& flipbook = put<MovieClip>(
            stage, {560, 430},
            Textures{pattern(), Gradient::vertical(24, 12, {{RED, 1, 0}, {RED, 1, 1}})});
        flipbook.setScale(2);
        // Frames count from 0, so this is the second one, red all over.
        flipbook.setCurrentFrame(1);

        return {{20, 20, RED, "a quad"},
                {40, 20, 0xFFFF00, "added colours"},
                {100, 20, 0x808080, "half alpha"},
                {175, 28, RED, "a turned image's left"},
                {175, 52, GREEN, "a turned image's right"},
                {230, 20, 0x4C4C4C, "a filtered subtree"},
                {260, 20, 0x202020, "beyond the clip"},
                {330, 60, BLUE, "below a gradient's last stop"},
                {440, 40, GREEN, "a radial gradient's middle"},
                {382, 12, 0x202020, "a radial gradient's clear corner"},
                {100, 120, 0x202020, "the notch of a concave fill"},
                {138, 195, RED, "a moved, repeating fill"},
                {150, 195, GREEN, "a moved, repeating fill"},
                {294, 110, RED, "a line's top, repeated"},
                {294, 125, BLUE, "a line's foot"},
                {580, 150, BLUE, "a rounded rectangle"},
                {521, 107, 0x202020, "its corner"},
                {580, 106, 0xFFFFFF, "its outline"},
                {425, 465, 0x55AE2D, "a button's face"},
                {580, 440, RED, "a flipbook's second frame"}};
    }
};

TEST_F(Drawing, EveryFeatureShowsAndSurvivesALostContext) {
    const auto probes = buildScene();
    const Bitmap shot = sim.screenshot();
    keepShot("display-features");
    for (const auto& [x, y, color, what] : probes) {
        for (int c = 0; c < 3; ++c) {
            // Channel c is cut out of the packed colour: for 0x55AE2D and c = 1 the shift by 8
            // leaves 0x55AE, and the mask 0xAE. One step of rounding is allowed.
            EXPECT_NEAR(shot.at(x, y)[c], color >> (16 - 8 * c) & 0xFF, 1) << what;
        }
    }
    sim.backend.loseContext();
    sim.frames(1);
    // Compares the full picture, so text and other parts without a probe must come back exactly
    // too.
    EXPECT_TRUE(sim.screenshot().pixels == shot.pixels);
}

TEST_F(Drawing, OneTextureIsOneCallAndWhatIsOffScreenIsNone) {
    const TexturePtr shared = pattern();
    for (int i = 0; i < 50; ++i) {
        // The blend modes alternate between neighbours, so a renderer that began a new call for
        // each change of mode would need 50.
        put<Image>(sim.stage(), {10.0 * i, 0}, shared)
            .setBlendMode(i % 2 ? BlendMode::Add : BlendMode::Normal);
        // Each has a texture of its own and lies right of the 800-wide stage; any that got through
        // would add a call.
        put<Image>(sim.stage(), {900, 0}, pattern());
    }
    sim.app.collect();
    EXPECT_EQ(sim.app.renderer().drawCalls(), 1);

    // The last child is one of the far images. Once visible, its separate texture costs the second
    // call.
    sim.stage().children().back()->setX(0);
    sim.app.collect();
    EXPECT_EQ(sim.app.renderer().drawCalls(), 2);
}

TEST_F(Drawing, TextKernsWrapsAndShrinksToStayInItsBox) {
    const auto bounds = [](const char* text, double width, double height) {
        return TextField(width, height, text, AssetsData::DEFAULT_TTF_FONT, 40).textBounds();
    };
    // Kerning tucks the o under the bar of the T, so the pair is over a pixel narrower than the
    // two letters measured apart.
    EXPECT_LT(bounds("To", 400, 50).width,
              bounds("T", 400, 50).width + bounds("o", 400, 50).width - 1);
    // At 120 wide each word gets its own line: as wide as one word and twice as high.
    EXPECT_DOUBLE_EQ(bounds("wrap wrap", 120, 200).width, bounds("wrap", 120, 200).width);
    EXPECT_DOUBLE_EQ(bounds("wrap wrap", 120, 200).height, 2 * bounds("wrap", 120, 200).height);
    // One text has no space to wrap at and the other has many, so the first can only fit by
    // shrinking.
    for (const char* text : {"1234567890", "many words that cannot all fit"}) {
        EXPECT_LE(bounds(text, 100, 40).width, 100) << text;
        EXPECT_LE(bounds(text, 100, 40).height, 46) << text;
    }
}

TEST_F(Drawing, AFieldBeyondTheSizeCapKeepsItsMiddle) {
    // The cap has to be set before the field is made. The asked box runs from 5 to 1005 with its
    // middle at 505, and half of 854 to the left of that is 78.
    DisplayFactory::MAX_TF_SIZE = 854;
    EXPECT_EQ(DisplayFactory::getTextField(nullptr, 1000, 40, "", 5, 7)->bounds(),
              (Rect{78, 7, 854, 40}));
}

TEST_F(Drawing, AFlipbookLoopsOrStaysWhereItsListenerLeavesIt) {
    const auto clip = std::make_shared<MovieClip>(Textures(3, pattern()), 30);
    // The clip is not on the stage; the juggler alone moves it on.
    sim.stage().juggler().add(clip.get());
    sim.frames(8);
    EXPECT_EQ(clip->currentFrame(), 1);
    // Pausing on completion must hold the last picture, 2, where looping would go back to 0.
    clip->completeSignal.add([&] { clip->pause(); });
    sim.frames(30);
    EXPECT_EQ(clip->currentFrame(), 2);
}

// A layer with many children draws through an index, which must hear of every way that a child
// comes on screen.
TEST_F(Drawing, AChildOfALongLayerShowsWhereverItMovesOrGrows) {
    using Bring = std::function<void()>;
    const auto quad = [](Sprite& parent, Vec2 at) -> Quad& {
        const auto made = parent.add<Quad>(40, 40, RED);
        made->setPosition(at);
        return *made;
    };
    // Each case builds its object out of sight and returns the step that brings it to (30, 30),
    // where it covers the pixel at (45, 45).
    const std::pair<const char*, std::function<Bring(Sprite&)>> cases[] = {
        {"a quad moved",
         [&](Sprite& layer) {
             Quad& far = quad(layer, {5000, 30});
             return [&far] { far.setPosition(30, 30); };
         }},
        {"a sprite moved",
         [&](Sprite& layer) {
             Sprite& group = *layer.add<Sprite>();
             group.setX(5000);
             quad(group, {30, 30});
             return [&group] { group.setX(0); };
         }},
        {"a quad moved in its sprite",
         [&](Sprite& layer) {
             // The outer sprite stays where it is, so the layer has to learn of a change two
             // levels down.
             Quad& far = quad(*layer.add<Sprite>(), {5000, 30});
             return [&far] { far.setPosition(30, 30); };
         }},
        {"a quad added to a sprite",
         [&](Sprite& layer) {
             Sprite& group = *layer.add<Sprite>();
             quad(group, {5000, 30});
             return [&, &group = group] { quad(group, {30, 30}); };
         }},
        {"a sprite shrunk",
         [&](Sprite& layer) {
             Sprite& group = *layer.add<Sprite>();
             group.setScale(100);
             quad(group, {60, 60});
             // At scale 100 the square starts at 6000. At 0.5 it starts at 30 and is 20 wide,
             // which still covers pixel 45.
             return [&group] { group.setScale(0.5); };
         }},
        {"a shape drawn again",
         [&](Sprite& layer) {
             Shape& shape = *layer.add<Shape>();
             const auto square = [&shape](double x) {
                 shape.graphics().clear();
                 shape.graphics().beginFill(RED);
                 shape.graphics().drawRect(x, 30, 40, 40);
                 shape.graphics().endFill();
             };
             square(5000);
             return [square] { square(30); };
         }},
    };
    for (const auto& [what, make] : cases) {
        Sprite& layer = *sim.stage().add<Sprite>();
        // Fills the layer with children that all lie right of the stage. They are green, so they
        // could not pass for the red that is tested.
        for (int i = 0; i < 100; ++i) layer.add<Quad>(40, 40, GREEN)->setX(1000 + 100 * i);
        const Bring bring = make(layer);
        // Collects repeatedly while the object is away, so that bring has to change a layer that
        // has already been drawn as it was.
        for (int i = 0; i < 10; ++i) sim.app.collect();
        EXPECT_EQ(sim.screenshot().at(45, 45)[0], 0) << what << " while off screen";
        bring();
        EXPECT_EQ(sim.screenshot().at(45, 45)[0], 255) << what;
        // Clears the stage for the next case; the layer and what bring refers to must not be used
        // after this.
        layer.removeFromParent(true);
    }
}

}  // namespace
