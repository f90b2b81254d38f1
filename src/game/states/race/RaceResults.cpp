/*
 * Turns a finished race into rewards. `process` clears the last prizes, judges the missions on an
 * ordinary level, then either closes a bonus level or awards the finishing place, and pays the sum
 * as one amount. The steps share the missions in `GameData` and mark in the result which stores
 * have changed; `flush` later writes just those.
 */
#include "game/states/race/RaceResults.h"

#include "engine/app/Clock.h"
#include "game/GameData.h"
#include "game/data/Amounts.h"
#include "game/data/Inventory.h"
#include "game/data/Missions.h"
#include "game/data/SavesConfig.h"
#include "game/gui/HintGUI.h"
#include "game/race/RaceValues.h"
#include "game/race/car/CarStats.h"
#include "game/sounds/RaceSounds.h"

namespace {

constexpr int PLACES_WITH_A_FANFARE = 3;

/// Closes the mission if it is won, or else notes how far the player got.
bool settle(MissionVO& mission, bool won, double reached) {
    mission.active = !won;
    if (!won) {
        mission.msg = "Not complete: " + std::to_string(Amounts::rounded(reached)) + "/" +
                      std::to_string(mission.value);
    }
    return won;
}

// A mission of any other type is not won here, and stays active with its message unchanged.
bool winsPrimary(MissionVO& mission, int place, double raceTime) {
    if (mission.type == Missions::PLACE) return settle(mission, place <= mission.value, place);
    // The time is rounded up so that a near miss shows: 60.2 seconds against 60 is lost and reads
    // 61/60.
    return mission.type == Missions::TIME &&
           settle(mission, raceTime <= mission.value, std::ceil(raceTime));
}

bool winsSecondary(MissionVO& mission, const CarStats& stats) {
    const double reached = stats.getByMission(mission.type);
    return settle(mission, reached >= mission.value, reached);
}

void unlockLevelAfter(int level) {
    GameData::maxLevelId = level + 1;
    GameData::saves->saveValue(SavesConfig::MAX_LEVEL, GameData::maxLevelId, false);
}

void closeBonusLevel(RaceResults& results) {
    // Only a bonus level at the edge of progress unlocks the next one, but the date is stored on
    // each finish, so the store is marked either way.
    if (GameData::maxLevelId == GameData::mapNumber()) unlockLevelAfter(GameData::mapNumber());
    GameData::saves->saveValue(SavesConfig::LAST_BONUS_DATE + GameData::currentMapId,
                               Clock::epochMs());
    results.flushSaves = true;
}

void judgeLevel(RaceResults& results, int place, double raceTime, const CarStats& stats) {
    const int level = GameData::mapNumber();
    LevelMissionsVO& missions = *GameData::currentMissions;
    // Kept for the comparison at the end: a replay that wins nothing new and betters no place
    // saves nothing.
    const LevelProgressVO before = Inventory::instance().levelProgress(level);
    LevelProgressVO record = before;

    auto& primary = missions.mission1;
    if (primary && primary->active && winsPrimary(*primary, place, raceTime)) {
        missions.prize1 = primary->prize;
        record.pr = results.roulette = true;
        if (level == 1 && primary->type == Missions::PLACE) GameData::reqHint = HintGUI::UPGRADE;
        // A replay must not lower the limit: with 5 open, winning level 5 opens 6, while winning
        // level 3 changes nothing.
        if (GameData::maxLevelId <= level) {
            unlockLevelAfter(level);
            results.flushSaves = true;
        }
    }
    auto& secondary = missions.mission2;
    if (secondary && secondary->active && winsSecondary(*secondary, stats)) {
        missions.prize2 = secondary->prize;
        record.sc = true;
    }
    // Without an earlier best the place itself is taken; a best of 2 stays 2 after a fourth place.
    record.bp = std::min(place, record.bp.value_or(place));

    results.flushMissions = record != before;
    if (results.flushMissions) Inventory::instance().saveLevelProgress(level, record);
}

void awardPlace(LevelMissionsVO& missions, int place) {
    // `place` counts from 1. Beyond the list, the prize keeps the 0 that `process` gave it.
    if (place > std::ssize(missions.prizes)) return;
    missions.prize = missions.prizes[place - 1];
    if (place <= PLACES_WITH_A_FANFARE) {
        RaceSounds::instance().playSnd("place_" + std::to_string(place));
    }
}

}  // namespace

RaceResults RaceResults::process(int place, double raceTime, const CarStats& stats) {
    RaceResults results;
    LevelMissionsVO& missions = *GameData::currentMissions;
    GameData::reqHint = GameData::NO_HINT;
    // Must come before the judging, since a prize is written only when it is earned but all three
    // are summed below.
    missions.prize = missions.prize1 = missions.prize2 = 0;
    if (GameData::isOrdinaryLevel()) judgeLevel(results, place, raceTime, stats);
    if (GameData::isBonusLevel()) {
        closeBonusLevel(results);
    } else {
        awardPlace(missions, place);
    }

    RaceValues::killPrize = RaceValues::kill * PRIZE_PER_HIT;
    for (const int prize : {missions.prize, missions.prize1, missions.prize2,
                            RaceValues::currentMoney, RaceValues::killPrize}) {
        results.total = Amounts::sum(results.total, prize);
    }
    results.flushMoney = results.total > 0;
    if (results.flushMoney) Inventory::instance().addMoney(results.total, true, false);
    return results;
}

void RaceResults::flush() const {
    if (flushMoney) Inventory::instance().moneySave.flush();
    if (flushMissions) Inventory::instance().missionsSave.flush();
    if (flushSaves) GameData::saves->flush();
}
