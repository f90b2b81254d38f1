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
    move = shape == stageShape ? STATIC : shape > stageShape ? HOR : VER;
    scale = move == HOR ? GameConfig::GAME_H / record.height : GameConfig::GAME_W / record.width;
    if (move == STATIC) return;

    const double reach = (move == HOR ? record.width : record.height) * (1 - scale) / 2;
    const double middle = move == HOR ? x : y;
    minMove = middle - reach;
    maxMove = middle + reach;
}

void CameraZone::activate() {
    focusedOnPoint = false;
    current = this;
}

void CameraZone::deactivate() {
    if (current == this) current = nullptr;
}
