/*
 * Builds the pause strip and turns its taps into window actions, which its owner receives through
 * signal. The sound switch is the exception: it changes the game's setting here and then redraws
 * itself from that setting.
 */
#include "game/gui/ingame/PauseGUIRendo.h"

#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/assets/GradientTextures.h"
#include "game/gui/ingame/HudArt.h"

namespace {

constexpr Rect STRIP{-175, -GameConfig::GAME_H / 2, 350, GameConfig::GAME_H};
constexpr double TITLE_RULE = -190;
constexpr double BUTTONS_RULE = -30;
constexpr double MUTE_RULE = 150;
constexpr Vec2 RESTART_AT{80, 110};
constexpr double BADGE_SCALE = 1.3;

}  // namespace

PauseGUIRendo::PauseGUIRendo() {
    Graphics& strip = HudArt::backdrop(*this, STRIP, {TITLE_RULE, BUTTONS_RULE, MUTE_RULE});
    // The well keeps 3 units clear of both rules, so it runs from -27 to 147.
    const Rect well = Rect::fromEdges(STRIP.x, BUTTONS_RULE + 3, STRIP.right(), MUTE_RULE - 3);
    Widgets::drawGradient(strip, GradientTextures::background(well.height), well);
    // The rim reaches 10 units beyond the stage above and below, which leaves only its sides in
    // view.
    Widgets::drawRim(strip, {STRIP.x, STRIP.y - 10, STRIP.width, STRIP.height + 20});

    // Each button shows the present state and switches to the other: mute_on is visible while
    // sound is on, and a tap on it turns the sound off.
    muteOn = HudArt::button(*this, "mute_on", HudArt::position("mute_on"),
                            {this, [this] { switchSound(false); }});
    muteOff = HudArt::button(*this, "mute_off", HudArt::position("mute_off"),
                             {this, [this] { switchSound(true); }});
    showSoundSetting();

    const auto offer = [this](const char* name, Vec2 at, WindowAction action) {
        HudArt::button(*this, name, at, {this, [this, action] { signal.dispatch(action); }});
    };
    offer("close_btn", HudArt::position("close_btn"), WindowAction::CLOSE);
    offer("resume_btn", HudArt::position("resume_btn"), WindowAction::PAUSE);
    offer("rest_btn", RESTART_AT, WindowAction::RESTART);

    // Staggered, since side by side they would be too small to read.
    if (GameData::isOrdinaryLevel()) HudArt::badges(*this, {-28, -146}, {28, -74}, BADGE_SCALE);
    HudArt::title(*this, "Game Paused");
}

void PauseGUIRendo::dispose() {
    signal.removeAll();
    Sprite::dispose();
}

void PauseGUIRendo::switchSound(bool on) {
    GameConfig::setSfx(on);
    showSoundSetting();
}

void PauseGUIRendo::showSoundSetting() {
    muteOn->setVisible(GameConfig::sfx());
    muteOff->setVisible(!GameConfig::sfx());
}
