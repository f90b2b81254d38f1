/*
 * Runs one race in a freshly booted game and gathers what came of it. Booting, choosing and
 * starting must come in that order before the player's car is looked up. A callback passed to the
 * drive counts long flights and gives up on a car that is stuck. If the player finishes, the game
 * runs on to see whether the bots get home as well.
 */
#include "playtest/levels/Trial.h"

#include <algorithm>

#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/data/Inventory.h"
#include "game/data/vo/LevelMissionsVO.h"
#include "game/race/RaceValues.h"
#include "game/race/car/RaceCars.h"
#include "game/race/creator/LevelData.h"
#include "game/race/physics/BodyData.h"

namespace {

/// Tells when a car has got no farther for a long time.
class Progress {
public:
    /// Once a frame.
    bool stalled(double x) {
        idleTime += GameConfig::frameTime;
        // Gains of up to STRIDE do not count, so a car rocking on the spot still runs out of
        // patience. `farthest` can therefore lag behind the true best by that much.
        if (x > farthest + STRIDE) farthest = x, idleTime = 0;
        return idleTime > PATIENCE;
    }

    // Lower than any place on a map, so the first frame takes the car's position.
    double farthest = -1e9;

private:
    static constexpr double STRIDE = 20;
    static constexpr double PATIENCE = 25;  // seconds
    double idleTime = 0;
};

/// Lets the race run on until every bot is home or one has stalled.
void waitForBots(Player& game, Trial::Result& result) {
    // A zone that has to be stayed in never lets a bot finish, so reaching it is enough.
    const FinishRecord& finish = *GameData::currentLevelData->all<FinishRecord>().at(0);
    const auto home = [&](const Car& bot) {
        return bot.finished || (finish.delay > 0 && bot.x > finish.x - finish.width);
    };
    const RaceCars& cars = RaceCars::instance();
    for (int i = 0; i < cars.botsCount; ++i) {
        const Car& bot = *cars.bots[i];
        // Each bot gets its full patience anew, counted from when the bots before it are home.
        Progress progress;
        while (!home(bot) && !progress.stalled(bot.x)) game.frames(1);
        if (home(bot)) continue;
        result.stuckBot = userData(*bot.chassis()).skinId.value();
        result.stuckBotX = progress.farthest;
        return;
    }
}

}  // namespace

Trial::Result Trial::run(Simulator::Options options) const {
    options.seed += seed;
    Player game(options);
    game.boot();
    Races::choose(game, plan);
    Races::start(game);

    Result result;
    const PlayerCar& car = *RaceCars::instance().car;
    // The counter runs on across races, so the race's own gain is a difference.
    const int bucksBefore = Inventory::instance().bucksEearned;
    Progress progress;
    double flight = 0;
    const RaceOutcome outcome = Races::drive(game, plan, [&] {
        // A flight is counted on landing, when flyTime is back at 0 while `flight` still holds the
        // last frame's value. Each jump thus counts once.
        if (car.flyTime == 0 && flight > Car::LONG_FLY_TIME) ++result.longFlights;
        flight = car.flyTime;
        // stalled() must stay on the left: it has to run each time to keep `farthest` current,
        // even under a time limit, where a stall does not end the race.
        return progress.stalled(car.x) && RaceValues::timeLimit <= 0;
    });

    result.finished = outcome.finished;
    result.x = progress.farthest;
    result.time = outcome.time;
    result.place = outcome.place;
    result.flips = outcome.flips;
    result.coins = outcome.coins;
    result.totalCoins = RaceValues::totalCoins;
    result.bucks = Inventory::instance().bucksEearned - bucksBefore;
    result.primary = outcome.primary;
    result.secondary = outcome.secondary;
    if (const auto& mission = GameData::currentMissions->mission2) {
        result.secondaryScore = car.stats->getByMission(mission->type);
    }
    if (result.finished) waitForBots(game, result);
    return result;
}
