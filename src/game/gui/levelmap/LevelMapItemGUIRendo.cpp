/*
 * Builds a level's card in two stages. The constructor makes only the backing, the empty picture
 * layer and the frame; the first select() reads the level's mission file and adds the title, the
 * missions or the countdown, and the best place. The picture has its own path: select() reports
 * whether it is there, and if not, the owner loads the texture called thumbName() and then calls
 * showThumb(). A bonus level that must wait turns inactive and counts itself down on the stage's
 * frame signal.
 */
#include "game/gui/levelmap/LevelMapItemGUIRendo.h"

#include "engine/app/AppFolder.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Stage.h"
#include "engine/formats/Amf3.h"
#include "game/GameData.h"
#include "game/data/Inventory.h"
#include "game/data/Missions.h"
#include "game/gui/GUIAssets.h"
#include "game/gui/Widgets.h"
#include "game/gui/levelmap/BonusWait.h"
#include "game/gui/mission/MissionGUIRendo.h"
#include "utils/StrUtils.h"

namespace {

constexpr double TOP_H = 28;
constexpr double BOT_H = 54;
constexpr double LEFT = -LevelMapItemGUIRendo::WIDTH / 2;
constexpr double TOP = -LevelMapItemGUIRendo::HEIGHT / 2;
// The top edge of the bottom band: 157 - 54 = 103 below the card's centre.
constexpr double MISSION_ROW = -TOP - BOT_H;

constexpr double BADGE_SCALE = 0.9;
constexpr double BADGE_WIDTH = 160;
constexpr double BEST_PLACE_SIZE = 14;
constexpr int LAST_MEDAL = 3;

}  // namespace

LevelMapItemGUIRendo::LevelMapItemGUIRendo(int levelId, const AssetManager& theAssets)
    : id(levelId), assets(theAssets), isActive(id <= GameData::maxLevelId) {
    setName("level" + std::to_string(id));
    add<Quad>(WIDTH, HEIGHT, 0x000000)->setPosition(LEFT, TOP);
    // Added between the backing and the frame, so that a picture that arrives later still lies
    // under the frame.
    thumbLayer = add<Sprite>();

    const auto frame = add<Shape>();
    frame->setPosition(LEFT, TOP);
    GUIAssets::drawWindow(frame->graphics(), WIDTH, HEIGHT, TOP_H, BOT_H,
                          assets.requireTexture("gui_tile"), assets.requireTexture("gui_line"),
                          assets.requireTexture("v_line"), std::nullopt);
    missions = add<Sprite>();
    if (!isActive) Widgets::picture(*this, assets, "lock", {0, 0});
}

bool LevelMapItemGUIRendo::select(bool middle) {
    // The flag is set before create() runs, so the file is read and the children are added at most
    // once, however often the card is shown.
    if (!std::exchange(loaded, true)) create();
    missions->setVisible(middle);
    Widgets::setGrey(*this, !middle);
    return hasThumb;
}

void LevelMapItemGUIRendo::create() {
    const std::string path = "maps/" + std::to_string(id) + ".mis";
    Missions::parseItem(id, Amf3::read(AppFolder::read(path), path));
    const LevelMissionsVO& level = *Missions::current->items.at(id);
    // Must be set before showThumb(), which builds the picture's name from it.
    themeId = level.theme;
    showThumb();

    if (!GameConfig::isBonus(id)) {
        showMissions(level);
    } else if (const auto waitMs = BonusWait::left(id); waitMs && isActive) {
        // Locked levels are kept out of here because the end of the wait sets isActive, which
        // would open them.
        startWait(*waitMs / 1000);
    }
    Widgets::label(*this, {LEFT, TOP - 1, WIDTH, TOP_H}, "Level " + std::to_string(id));
    if (const auto place = Inventory::instance().levelProgress(id).bp) showBestPlace(*place);
}

void LevelMapItemGUIRendo::showMissions(const LevelMissionsVO& level) {
    // The badges stand at -81 and 81, the left one for mission1. A level with one mission keeps
    // that side and leaves the other empty.
    for (const auto& [mission, side] : {std::pair{level.mission1, -1}, {level.mission2, 1}}) {
        if (!mission) continue;
        const auto badge =
            missions->add<MissionGUIRendo>(assets, *mission, themeId, BADGE_WIDTH / BADGE_SCALE);
        // The badge is built 160 / 0.9, or about 178, wide, so that it is 160 wide once scaled.
        badge->setScale(BADGE_SCALE);
        badge->setPosition(side * (BADGE_WIDTH / 2 + 1), MISSION_ROW + BOT_H / 2);
    }
}

void LevelMapItemGUIRendo::showBestPlace(int place) {
    const auto row = add<Sprite>();
    row->setPosition(LEFT + 10, MISSION_ROW - 22);
    Widgets::picture(*row, assets, "bp_bg", {WIDTH / 4, 0});
    if (place >= 1 && place <= LAST_MEDAL) {
        const auto medal =
            Widgets::picture(*row, assets, "pr_" + std::to_string(place), {WIDTH / 2 - 14, -2});
        // Brings the medal to a height of 38, whatever the size of its texture.
        medal->setScale(38 / medal->height());
    }
    Widgets::picture(*row, assets, "pri_1", {15, 0})->setScale(0.65);
    Widgets::label(*row, {30, -12, 106, 24}, "Best position: " + std::to_string(place),
                   BEST_PLACE_SIZE, AssetsData::FONT_GREEN_COLOR, HAlign::Left);
}

std::string LevelMapItemGUIRendo::thumbName() const {
    return GameConfig::isBonus(id) ? "thumb_bonus" : "thumb" + std::to_string(themeId);
}

void LevelMapItemGUIRendo::showThumb() {
    if (hasThumb || !assets.getTexture(thumbName())) return;
    hasThumb = true;
    // Centres the picture between the two bands: (28 - 54) / 2 puts it 13 above the card's centre.
    Widgets::picture(*thumbLayer, assets, thumbName(), {0, (TOP_H - BOT_H) / 2});
}

void LevelMapItemGUIRendo::startWait(double seconds) {
    isActive = false;
    timer = seconds;
    timer_tf = Widgets::label(*this, {LEFT, MISSION_ROW, WIDTH, BOT_H}, "");
    Stage::instance().enterFrameSignal.add({this, &LevelMapItemGUIRendo::onEnterFrame});
}

// The time runs on while the card is hidden, and only the text is skipped. At zero the handler
// takes itself off the signal, and the card can be chosen from then on.
void LevelMapItemGUIRendo::onEnterFrame(double seconds) {
    timer -= seconds;
    if (timer <= 0) {
        Stage::instance().enterFrameSignal.removeAllOf(this);
        isActive = true;
        timer_tf->setVisible(false);
    } else if (visible()) {
        timer_tf->setText("Available in: " + StrUtils::formatTime_HH_MM_SS(timer));
    }
}
