/*
 * Advances a race by fixed steps and keeps its time, coins and hits. start binds the loop to the
 * car and to the physics callbacks, and step then moves everything in a set order. The finish,
 * whether it comes from the time limit or from elsewhere, arrives through the car's finishSignal,
 * and the car's finished flag then stops the clock and the counting.
 */
#include "game/race/RaceLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Juggler.h"
#include "game/data/Amounts.h"
#include "game/race/RaceValues.h"
#include "game/race/car/PlayerCar.h"
#include "game/race/car/RaceCars.h"
#include "game/race/obj/CameraZone.h"
#include "game/race/obj/CoinObject.h"
#include "game/race/physics/RacePhysics.h"
#include "game/race/view/RaceViewCurrent.h"

void RaceLoop::start(PlayerCar& playerCar) {
    car = &playerCar;
    raceTime = 0;
    // Copied here, so the level's limit must be in RaceValues before the start.
    timeLimit = RaceValues::timeLimit;
    zones = {};
    cameraTarget = {car->x, car->y};
    CameraZone::current = nullptr;
    CameraZone::focusedOnPoint = false;
    RaceValues::carStats = car->stats;

    RacePhysics& physics = RacePhysics::instance();
    physics.coinCollectCallback = {this, &RaceLoop::onCoinCollected};
    physics.itemHitCallback = {this, &RaceLoop::onItemHit};
    // A restart may keep the car, and with it a listener that the last race did not use.
    car->finishSignal.removeAllOf(this);
    car->finishSignal.addOnce({this, &RaceLoop::onFinish});
}

void RaceLoop::step(double step, bool clockRuns) {
    // The clock goes first, so a car that runs out of time is finished before the world moves on.
    if (clockRuns && !car->finished) runClock(step);
    RacePhysics::instance().update(step);
    RaceValues::updateObjects(step);
    RaceCars::instance().update(step);
    zones.update(car->x);
    RaceValues::raceJugler().advanceTime(step);

    // After the finish the target stays where onFinish put it, while the car may still roll on.
    if (!car->finished) cameraTarget = {car->x, car->y};
    RaceViewCurrent::current->update(step, cameraTarget.x, cameraTarget.y, car->speed);
}

double RaceLoop::timerSeconds() const {
    // With a limit of 60 and 12.5 seconds run, this gives 47.5.
    return timeLimit > 0 ? std::max(0.0, timeLimit - raceTime) : raceTime;
}

void RaceLoop::runClock(double step) {
    raceTime += step;
    clockCallback(raceTime);
    if (timeLimit > 0 && raceTime >= timeLimit) car->processFinish();
}

void RaceLoop::onCoinCollected(CoinObject& coin) {
    if (car->finished) return;
    coin.collect(car->chassis());
    ++RaceValues::currentCoin;
    // The fraction is cut off for each coin, not for the sum: a coin of 5 at a multiplier of 1.5
    // adds 7.
    RaceValues::currentMoney =
        Amounts::rounded(RaceValues::currentMoney + std::trunc(coin.value * RaceValues::coinMult));
    coinCallback();
}

void RaceLoop::onItemHit(int itemId) {
    // The hits are paid at the finish, and the results must show the count that was paid.
    if (!car->finished) ++RaceValues::kill;
    itemHitCallback(itemId);
}

void RaceLoop::onFinish() {
    CameraZone::focusedOnPoint = true;
    cameraTarget = {car->x, car->y};
}
