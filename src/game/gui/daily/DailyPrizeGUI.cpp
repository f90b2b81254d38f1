/*
 * Shows the days of the streak as a row of cards and reports the current day's prize on a tap. The
 * constructor only centres the window and starts the load; build runs as its callback, reads the
 * days from the data file and copies prize and roulette from the current card. A tap sends both
 * through closeSignal, and closing is left to the listener.
 */
#include "game/gui/daily/DailyPrizeGUI.h"

#include "engine/app/AppFolder.h"
#include "engine/assets/AssetManager.h"
#include "engine/formats/ContentError.h"
#include "engine/formats/Xml.h"
#include "game/gui/GUIAssets.h"
#include "game/gui/Widgets.h"
#include "game/gui/daily/DailyPrizeItemGUI.h"

namespace {
constexpr Rect FRAME{-300, -131, 600, 262};
constexpr double BAND = 36;
constexpr Vec2 FIRST_CARD{-285, -88};
constexpr double CARD_STEP = 94;
// The row of cards is narrower than the frame allows, and would lie left of its middle.
constexpr double ROW_SHIFT = 5;
}  // namespace

DailyPrizeGUI::DailyPrizeGUI(int day) {
    Widgets::centreOnStage(*this);
    GUIAssets::loadDailyRoulette({this, [this, day] { build(day); }});
}

void DailyPrizeGUI::dispose() {
    closeSignal.removeAll();
    Sprite::dispose();
}

void DailyPrizeGUI::build(int day) {
    const AssetManager& assets = *GUIAssets::assetDailyRoulette;
    Widgets::dimmer(*this);
    Widgets::window(*this, assets, FRAME, BAND, BAND);

    constexpr const char* FILE_NAME = DailyPrizeItemGUI::FILE_NAME;
    const XmlElement root = Xml::parse(AppFolder::readText(FILE_NAME), FILE_NAME);
    const auto items = root.childrenNamed("item");
    // Guards the indexing below; items beyond the sixth are ignored.
    if (items.size() < PRIZE_COUNT) throw ContentError(FILE_NAME, "has too few days");
    for (int i = 0; i < PRIZE_COUNT; ++i) {
        using enum DailyPrizeItemGUI::State;
        // The index starts at 0 and the day at 1: day 3 makes cards 0 and 1 past, 2 current, the
        // rest future. A day outside 1 to 6 has no current card and leaves prize at 0.
        const auto state = i + 1 == day ? Current : i + 1 < day ? Past : Future;
        const auto card = add<DailyPrizeItemGUI>(*items[i], state, assets);
        card->setPosition(FIRST_CARD + Vec2{ROW_SHIFT + i * CARD_STEP, 0});
        if (state != Current) continue;
        prize = card->prize;
        roulette = card->roulette;
    }

    Widgets::label(*this, {FRAME.x, FRAME.y, FRAME.width, BAND - 2}, "Daily Bonus", 26,
                   AssetsData::FONT_LC_COLOR);
    Widgets::label(*this, {FRAME.x, FRAME.bottom() - BAND, FRAME.width, BAND},
                   "Tap to collect and close", 20);
    onTouchBegan({this, [this] { closeSignal.dispatch(this, prize, roulette); }});
}
