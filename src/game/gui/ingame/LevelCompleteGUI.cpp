/*
 * Shows what a race paid as rows that count up into a running total of money and score. The
 * constructor builds the whole window from the race's values; the owner then sets earnedMoney,
 * calls setup and reveals the rows through the show methods. A reveal runs tweens on the window's
 * own clock, which the stage's frame signal drives. Each counting step stores its row's earned
 * amount, and the totals are summed anew from the rows. Restart and next leave through signal,
 * while the links act here.
 */
#include "game/gui/ingame/LevelCompleteGUI.h"

#include "engine/display/Stage.h"
#include "extentions/CustomRate.h"
#include "extentions/GameServicesManager.h"
#include "extentions/KestrupManager.h"
#include "extentions/WebAddresses.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/assets/GradientTextures.h"
#include "game/data/Amounts.h"
#include "game/data/SavesConfig.h"
#include "game/data/vo/LevelMissionsVO.h"
#include "game/gui/ingame/HudArt.h"
#include "game/gui/mission/MissionGUIRendo.h"
#include "game/race/RaceValues.h"
#include "game/sounds/RaceSounds.h"
#include "sound/Snd.h"

namespace {

constexpr double TOP_RULE = -190;
constexpr double BOTTOM_RULE = 160;
constexpr Rect ROWS_PANEL{-288, -174, 316, 172};
constexpr Rect TOTALS_PANEL{42, -174, 246, 92};
constexpr Rect LINKS_PANEL{42, -68, 246, 66};
constexpr Rect MISSIONS_PANEL{-288, 12, 576, 132};
constexpr Vec2 BADGE{142, 58};
constexpr double BADGE_SCALE = 1.3;
constexpr double LINE_HEIGHT = 32;
constexpr Color LOST_COLOR = 0xFF6457;

constexpr int RATE_FROM_LEVEL = 3;
constexpr int RATE_UP_TO_PLACE = 3;
constexpr double POP_TIME = 0.25;
constexpr double COUNT_TIME = 0.5;

std::string dollars(int amount) {
    return std::to_string(amount) + "$";
}

// `start` is the left end of the line at half its height, for right-aligned text too: a value at x
// 148 with width 116 ends at 264.
std::shared_ptr<TextField> line(Sprite& parent, Vec2 start, double width, std::string_view text,
                                HAlign align) {
    return Widgets::label(parent, {start.x, start.y - LINE_HEIGHT / 2, width, LINE_HEIGHT}, text,
                          AssetsData::DEFAULT_FONT_SIZE, 0xFFFFFF, align);
}

void setCoinVolume(double volume) {
    if (const auto& coin = RaceSounds::instance().coin) coin->setVolume(volume);
}

}  // namespace

// addPanels goes first, since it creates the board that the rows, links, missions and totals are
// added to.
LevelCompleteGUI::LevelCompleteGUI() {
    addPanels();
    addRow(PLACE, "place_icon", "Place: " + std::to_string(RaceValues::place));
    addRow(KILL, "kill_icon", "Killed: " + std::to_string(RaceValues::kill));
    addRow(COINS, "coin_lc_icon", "Coins: ");
    addLinks();
    addButtons();
    if (GameData::isOrdinaryLevel()) {
        const LevelMissionsVO& missions = *GameData::currentMissions;
        if (missions.mission1) addMission(MISSION1, *missions.mission1, missions.prize1);
        if (missions.mission2) addMission(MISSION2, *missions.mission2, missions.prize2);
    }
    HudArt::title(*this, "Level " + (GameData::isQuickRace() ? "" : GameData::currentMapId + " ") +
                             "Complete");
    moneyText = addTotal("Money earned:", TOTALS_PANEL.y + 27);
    scoreText = addTotal("Score:", TOTALS_PANEL.y + 65);
    // Frames drive the counting, not race steps, so it does not depend on the race's clock.
    Stage::instance().enterFrameSignal.add({this, &LevelCompleteGUI::onFrame});
}

void LevelCompleteGUI::addPanels() {
    const double width = GameConfig::GAME_W, height = GameConfig::GAME_H;
    HudArt::backdrop(*this, {-width / 2, -height / 2, width, height}, {TOP_RULE, BOTTOM_RULE});
    board = add<Sprite>();
    const auto panel = [graphics = &board->add<Shape>()->graphics(),
                        grey = GradientTextures::background(ROWS_PANEL.height)](const Rect& area) {
        Widgets::drawGradient(*graphics, grey, area, Widgets::PANEL_RADIUS);
        Widgets::drawRim(*graphics, area, Widgets::PANEL_RADIUS);
    };
    for (const Rect& area : {ROWS_PANEL, TOTALS_PANEL, LINKS_PANEL}) panel(area);
    if (GameData::isOrdinaryLevel()) {
        panel(MISSIONS_PANEL);
    } else {
        // With no missions panel, the board moves down to centre the rows panel between the rules:
        // their middle is -15, the panel's is -88, so y becomes 73.
        board->setY((TOP_RULE + BOTTOM_RULE) / 2 - ROWS_PANEL.center().y);
    }
}

void LevelCompleteGUI::addRow(RowId id, const std::string& icon, const std::string& label) {
    Row& row = rows[id];
    row.group = board->add<Sprite>();
    // The group's origin is the icon's place, so the label and value are offsets from it, and the
    // pop in showRow scales about that point.
    row.group->setPosition(HudArt::position(icon));
    HudArt::image(*row.group, icon, {});
    line(*row.group, {32, 0}, 120, label, HAlign::Left);
    row.value = line(*row.group, {148, 0}, 116, "", HAlign::Right);
    row.value->setName(icon + "_value");
}

void LevelCompleteGUI::addLinks() {
    const auto link = [this](const char* name, Callback<const Touch&> touched) {
        const auto image = HudArt::image(*board, name);
        image->setTouchable(true);
        image->onTouchBegan(std::move(touched));
    };
    link("fb_btn", [] { KestrupManager::instance().postTotalScore(); });
    link("g_btn", [] { WebAddresses::openMakerPage(); });

    // The button is offered from map 3 on and for places 1 to 3; map 2, or place 4, gets none and
    // leaves rateButton null.
    if (GameData::mapNumber() < RATE_FROM_LEVEL || RaceValues::place > RATE_UP_TO_PLACE) return;
    const auto rate = [this] {
        CustomRate::openRatePage();
        GameData::saves->saveValue(SavesConfig::RATED, 1);
        rateButton->setVisible(false);
    };
    rateButton = HudArt::button(*board, "rate_btn", HudArt::position("rate_btn"), {this, rate});
}

void LevelCompleteGUI::addButtons() {
    // A bonus level has no restart, and restartButton stays null there. onFrame uses it without a
    // test once missionLost is set, so missions may be added only where this button exists.
    if (!GameData::isBonusLevel()) {
        const auto restart = [this] {
            clock.purge();  // or a row would start the coin sound behind the loading screen
            signal.dispatch(WindowAction::RESTART);
        };
        restartButton =
            Widgets::button(*this, HudArt::assets(), "restart_btn", {}, {this, restart});
        restartButton->setPosition(HudArt::position("restart_btn") + restartButton->pivot());
    }
    HudArt::button(*this, "next_btn", HudArt::position("next_btn"),
                   {this, [this] { signal.dispatch(WindowAction::CLOSE); }});
}

void LevelCompleteGUI::addMission(RowId id, const MissionVO& mission, int prize) {
    const Vec2 at{id == MISSION1 ? -BADGE.x : BADGE.x, BADGE.y};
    const auto badge = HudArt::badge(*board, mission, at, BADGE_SCALE);
    Row& row = rows[id];
    row.value = line(*board, at + Vec2{-60, 56}, 194, "", HAlign::Left);
    row.value->setName(id == MISSION1 ? "mission1_value" : "mission2_value");
    // A mission still active after the race is lost: its text turns red and the restart button
    // will pulse. One that is over and has a prize was won now, so its checker is hidden until
    // showMission animates the badge. Without a prize it was paid before.
    if (mission.active) {
        row.value->setText(mission.msg);
        row.value->setColor(LOST_COLOR);
        row.value->setFontSize(AssetsData::DEFAULT_FONT_SIZE - (id == MISSION1 ? 2 : 4));
        missionLost = true;
    } else if (prize > 0) {
        badge->hideChecker();
        row.badge = badge;
    } else {
        row.value->setText("Claimed");
    }
}

std::shared_ptr<TextField> LevelCompleteGUI::addTotal(const char* label, double y) {
    line(*board, {TOTALS_PANEL.x + 12, y}, 150, label, HAlign::Left);
    // The value's box ends 12 units inside the panel: it starts at 288 - 90 = 198 and is 78 wide,
    // so it ends at 276.
    auto value = line(*board, {TOTALS_PANEL.right() - 90, y}, 78, "", HAlign::Right);
    value->setName(label);
    return value;
}

void LevelCompleteGUI::setup() {
    // The mission rows are left out, because their texts were settled in the constructor and must
    // stay.
    for (const RowId id : {PLACE, KILL, COINS}) {
        rows[id].value->setText("");
        rows[id].group->setVisible(false);
    }
    moneyText->setText("");
    scoreText->setText("");
}

int LevelCompleteGUI::showPlaceInfo() {
    RaceSounds::instance().playSnd("ovation");
    return showRow(PLACE, GameData::currentMissions->prize);
}

int LevelCompleteGUI::showKillPrize() {
    return showRow(KILL, RaceValues::killPrize);
}

int LevelCompleteGUI::showCoinPrize() {
    return showRow(COINS, RaceValues::currentMoney);
}

int LevelCompleteGUI::showPrimaryMissionInfo() {
    return showMission(MISSION1, GameData::currentMissions->prize1);
}

int LevelCompleteGUI::showSecondaryMissionInfo() {
    return showMission(MISSION2, GameData::currentMissions->prize2);
}

int LevelCompleteGUI::showRow(RowId id, int amount) {
    Row& row = rows[id];
    row.group->setVisible(true);
    // A row without a prize shows "0$" at once, with no pop, counting or coin sound.
    if (amount <= 0) {
        row.value->setText(dollars(0));
        return amount;
    }
    row.group->setAlpha(0.5);
    row.group->setScale(0.5);
    // The callbacks keep a reference to the row, which holds because rows is a fixed array in this
    // object; a container that moves its elements would break them.
    clock.tween(row.group.get(), POP_TIME, Easing::EaseOutBack)
        .fadeTo(1)
        .scaleTo(1)
        .onComplete({this, [this, &row, amount] { count(row, amount); }});
    return amount;
}

int LevelCompleteGUI::showMission(RowId id, int amount) {
    // Only a mission won in this race has a badge here. For a lost, claimed or absent one nothing
    // is shown, and an absent one has no value field to write to, but the prize is still returned.
    if (Row& row = rows[id]; row.badge) {
        RaceSounds::instance().playSnd("signal");
        row.badge->animate();
        count(row, amount);
    }
    return amount;
}

void LevelCompleteGUI::count(Row& row, int amount) {
    setCoinVolume(1);
    const auto show = [this, &row, amount](double progress) {
        // The fraction is dropped, so a prize of 75 shows 37 halfway through, and the full 75 at
        // progress 1.
        row.earned = static_cast<int>(amount * progress);
        row.value->setText(dollars(row.earned));
        updateEarnedMoney();
    };
    // The tween has no target; it serves only to call show with the progress.
    clock.tween(nullptr, COUNT_TIME).onUpdate({this, show});
}

void LevelCompleteGUI::updateEarnedMoney() {
    int sum = 0;
    for (const Row& row : rows) sum = Amounts::sum(sum, row.earned);
    // Rows may count at the same time, so the cap applies to their sum: with earnedMoney 500, rows
    // at 300 and 250 show 500, not 550. Reaching the total is also what silences the coin sound
    // that count turned up.
    if (sum >= earnedMoney) {
        setCoinVolume(0);
        sum = earnedMoney;
    }
    moneyText->setText(dollars(sum));
    // The score is derived from the capped sum, so it climbs and stops together with the money.
    scoreText->setText(std::to_string(Amounts::rounded(sum * GameServicesManager::BUCK_TO_SCORE)));
}

void LevelCompleteGUI::onFrame(double seconds) {
    clock.advanceTime(seconds);
    if (missionLost) restartButton->setScale(restartPulse.advance(seconds));
}

void LevelCompleteGUI::dispose() {
    // Pending tweens go first, as they write to the rows. The coin is silenced here because a
    // count cut short never reaches the total that would do it.
    clock.purge();
    setCoinVolume(0);
    signal.removeAll();
    Sprite::dispose();
}
