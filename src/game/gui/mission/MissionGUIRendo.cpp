/*
 * Draws a mission's badge as a child sprite that holds the backgrounds, the icon, the sentence
 * and, for a mission that is no longer active, a check. The check is visible from the start, so an
 * owner that wants the pop calls hideChecker first and animate later.
 */
#include "game/gui/mission/MissionGUIRendo.h"

#include "engine/display/Stage.h"
#include "game/data/Missions.h"
#include "game/gui/Widgets.h"

namespace {
constexpr double POP_TIME = 0.25;
constexpr double POP_SCALE = 1.1;
}  // namespace

// The content pops on its own, so that an owner may scale the badge.
MissionGUIRendo::MissionGUIRendo(const AssetManager& assets, const MissionVO& mission, int theme,
                                 double width)
    : content(add<Sprite>()) {
    // At the default width of 200 the icon sits at -76, and the bar, 176 wide around 12, runs from
    // there to the right edge at 100.
    const Vec2 icon{(HEIGHT - width) / 2, 0};
    Widgets::picture(*content, assets, "info_bg", {HEIGHT / 4, 0})->setWidth(width - HEIGHT / 2);
    Widgets::picture(*content, assets, "mission_bg", icon);
    Widgets::picture(*content, assets,
                     (mission.primary ? "pri_" : "sec_") + std::to_string(mission.type), icon);
    if (!mission.active) {
        checker = Widgets::picture(*content, assets, "complete", icon + Vec2{9, 9});
    }

    const Rect box{HEIGHT + 5 - width / 2, -20, width - HEIGHT - 10, 40};
    Widgets::label(*content, box, Missions::describe(mission, theme), 0, 0xFFFFFF, HAlign::Left)
        ->setFont(AssetsData::DEFAULT_TTF_REGULAR_FONT, AssetsData::SMALL_BLACK_SIZE);
}

void MissionGUIRendo::animate() {
    if (!checker) return;
    checker->setVisible(true);
    Juggler& clock = Stage::instance().juggler();
    // Grows past full size and then settles back to 1 in a second tween.
    clock.tween(content.get(), POP_TIME, Easing::EaseOutBack)
        .scaleTo(POP_SCALE)
        .onComplete({this, [this, &clock] { clock.tween(content.get(), POP_TIME).scaleTo(1); }});
}

void MissionGUIRendo::hideChecker() {
    if (checker) checker->setVisible(false);
}
