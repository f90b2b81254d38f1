/*
 * Reads one day from its XML element and draws its card, all in the constructor. The prize and the
 * roulette flag are settled first because the layout depends on them, and DailyPrizeGUI reads both
 * from the current card afterwards.
 */
#include "game/gui/daily/DailyPrizeItemGUI.h"

#include "engine/assets/AssetManager.h"
#include "engine/formats/ContentError.h"
#include "engine/formats/Xml.h"
#include "game/assets/GradientTextures.h"
#include "game/gui/Widgets.h"

namespace {

constexpr double WIDTH = 90;
constexpr double HEIGHT = 176;
constexpr Rect FRAME{3, 26, WIDTH - 6, 118};
constexpr Rect STRIP{3, 148, WIDTH - 6, 25};

// By state.
constexpr std::array FRAME_COLORS{GradientTextures::ORANGE, GradientTextures::GREEN,
                                  GradientTextures::GREY};

}  // namespace

DailyPrizeItemGUI::DailyPrizeItemGUI(const XmlElement& item, State state,
                                     const AssetManager& assets) {
    const auto prizes = item.childrenNamed("prize");
    // The first prize gives the diamonds: 0 is accepted, a missing or negative value is not. A
    // second prize only has to be present, as its content is not read.
    const auto diamonds = prizes.empty() ? std::nullopt : prizes.front()->integer("value");
    if (!diamonds || *diamonds < 0) throw ContentError(FILE_NAME, "a day has no prize");
    prize = *diamonds;
    roulette = prizes.size() > 1;

    Graphics& graphics = add<Shape>()->graphics();
    DisplayFactory::drawRect(graphics, WIDTH, HEIGHT, assets.requireTexture("gui_tile"), {}, 8);
    // One texture serves the inside of the frame and the strip, since drawGradient stretches it to
    // 110 and to 25.
    const TexturePtr background = GradientTextures::background(FRAME.height);
    // Indexed by State, so the colours must keep the order of the enum.
    const auto& colors = FRAME_COLORS[static_cast<int>(state)];
    Widgets::drawGradient(graphics, GradientTextures::frame(colors, FRAME.height), FRAME, 8);
    Widgets::drawGradient(graphics, background, FRAME.inflated(-4), 5);
    Widgets::drawGradient(graphics, background, STRIP, 6);
    if (state == State::Current) Widgets::picture(*this, assets, "check", STRIP.center());

    const double row = roulette ? 50 : FRAME.center().y;
    // More digits push the icon right: 5 puts it at 56, 50 at 60. The number ends 18 left of the
    // icon's centre.
    const double diamondX = 52 + 4 * double(std::to_string(prize).size());
    Widgets::picture(*this, assets, "diamond_icon", {diamondX, row});
    Widgets::label(*this, {8, row - 14, diamondX - 26, 28}, std::to_string(prize), 22, 0xFFFFFF,
                   HAlign::Right);
    if (roulette) {
        Widgets::label(*this, {0, 64, WIDTH, 22}, "+");
        Widgets::picture(*this, assets, "box", {WIDTH / 2, 111})->setScale(0.62);
    }
    Widgets::label(*this, {0, 0, WIDTH, FRAME.y}, "Day " + item.attribute("id").value_or(""), 18,
                   state == State::Current ? AssetsData::FONT_GREEN_COLOR : 0xFFFFFF);
}
