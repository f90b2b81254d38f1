#pragma once

#include <string>

/// One mission of a level.
struct MissionVO {
    MissionVO(bool primary, int type, int prize, int value)
        : primary(primary), type(type), value(value), prize(prize) {}

    bool active = true;  ///< Still to be won.
    bool primary;
    int type;         ///< A type code of Missions.
    int value;        ///< The target: a place, seconds or a count.
    int prize;        ///< Bucks.
    std::string msg;  ///< Why the last race did not win it.
};
