/*
 * Tallies the player's flip landings and looks up the figure that a mission type asks for.
 */
#include "game/race/car/CarStats.h"

#include "game/data/Missions.h"
#include "game/race/RaceValues.h"

void CarStats::addFlips(int turns, bool front) {
    ++(front ? frontFlip : backFlip);
    ++flip;
    // The tiers add up: a landing after three turns raises `flip`, `doubleFlip` and `tripleFlip`
    // by one each, but not `megaFlip`.
    if (turns >= 2) ++doubleFlip;
    if (turns >= 3) ++tripleFlip;
    if (turns >= 4) ++megaFlip;
}

double CarStats::getByMission(int type) const {
    switch (type) {
        case Missions::BACK_FLIP:
            return backFlip;
        case Missions::FRONT_FLIP:
            return frontFlip;
        case Missions::FLIP:
            return flip;
        case Missions::DOUBLE_FLIP:
            return doubleFlip;
        case Missions::TRIPLE_FLIP:
            return tripleFlip;
        case Missions::MEGA_FLIP:
            return megaFlip;
        // Both types share one counter, so a race can count for only one of them.
        case Missions::DESTROY_SNOWMAN:
        case Missions::HIDDEN:
            return counter;
        case Missions::COMBO:
            return combo;
        case Missions::AIR_TIME:
            return airTime;
        case Missions::BOOST_TIME:
            return boostTime;
        case Missions::COIN:
            // Read from the race's own money, which `reset` does not touch.
            return RaceValues::currentMoney;
        default:
            return 0;
    }
}
