/*
 * Works out how a level box fits the stage and tracks which zone is current.
 */
#include "game/race/obj/CameraZone.h"

#include "game/GameConfig.h"
#include "game/race/RaceValues.h"
#include "game/race/creator/LevelRecords.h"

void CameraZone::create(const CameraZoneRecord& record) {
    id = record.id;
    x = record.x;
    y = record.y;
    RaceValues::addSwitchable(shared_from_this());
    if (record.width <= 0 || record.height <= 0) return;

    const double shape = record.width / record.height;
    const double stageShape = GameConfig::GAME_W / GameConfig::GAME_H;
    // The side that fits sets the scale. On an 800 by 400 stage a 3000 by 1000 box has shape 3
    // against 2, so it moves horizontally at scale 400 / 1000 = 0.4.
    move = shape == stageShape ? Move::STATIC : shape > stageShape ? Move::HOR : Move::VER;
    scale =
        move == Move::HOR ? GameConfig::GAME_H / record.height : GameConfig::GAME_W / record.width;
    if (move == Move::STATIC) return;

    const double reach = (move == Move::HOR ? record.width : record.height) * (1 - scale) / 2;
    const double middle = move == Move::HOR ? x : y;
    minMove = middle - reach;
    maxMove = middle + reach;
}

void CameraZone::activate() {
    focusedOnPoint = false;
    current = this;
}

void CameraZone::deactivate() {
    // A zone switched off late must not clear its successor.
    if (current == this) current = nullptr;
}
