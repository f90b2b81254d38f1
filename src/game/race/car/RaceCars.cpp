/*
 * Steps the cars of a race and ranks them by how far along x they are. The player's car goes
 * first, so the bots' positions are compared with where it stands after this step. The marker is
 * moved last, when the player's place is known.
 */
#include "game/race/car/RaceCars.h"

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"

namespace {
constexpr Vec2 SIGN_OFFSET{0, -100};
}

RaceCars& RaceCars::instance() {
    static RaceCars cars;
    return cars;
}

template <class Visit>
void RaceCars::forEachCar(Visit visit) const {
    // The player's car may not exist yet, and bots past the count are left over from a fuller
    // race.
    if (car) visit(*car);
    for (int i = 0; i < botsCount; ++i) visit(*bots[i]);
}

void RaceCars::update(double step) {
    car->update(step);

    int place = 1;
    BotCar* follower = nullptr;
    for (int i = 0; i < botsCount; ++i) {
        BotCar& bot = *bots[i];
        bot.update(step);
        // The player's place is counted exactly, but bots get a default. With the player at 500
        // and bots at 450, 400 and 300, the first bot gets place 2 and the others 3.
        bot.position = botsCount;
        if (bot.x > car->x) {
            ++place;
        } else if (!follower || bot.x > follower->x) {
            follower = &bot;
        }
    }
    if (place == 1 && follower) follower->position = 2;
    // A finished player keeps the place held at the finish, even if bots drive past later.
    if (!car->finished) car->position = place;
    placeSign();
}

void RaceCars::placeSign() {
    if (!playerSign) return;
    // Frames count from 0, so first place shows frame 0.
    playerSign->setCurrentFrame(car->position - 1);
    playerSign->setPosition(car->chassis()->position() + SIGN_OFFSET);
}

void RaceCars::setDrive(bool value) {
    forEachCar([value](Car& each) { each.setDrive(value); });
}

// The list is not cleared, so pass an empty one if the result is to speak for this search alone.
// An angle of 0.5 covers 0.5 radians to either side.
bool RaceCars::findCarTarget(const Car& from, double distance, std::vector<Car*>& found,
                             double angle) const {
    forEachCar([&](Car& other) {
        const Vec2 way = other.chassis()->position() - from.chassis()->position();
        if (&other == &from || way.length() > distance) return;
        if (angle == 0 || std::abs(turnTowards(way.angle(), from.chassis()->rotation())) < angle) {
            found.push_back(&other);
        }
    });
    return !found.empty();
}

void RaceCars::stopCars() {
    if (car) car->stop();
    // Takes in the bots that sit this race out too, unlike forEachCar.
    for (const auto& bot : bots) bot->stop();
    discard(playerSign);
}

void RaceCars::resetCars() {
    forEachCar([](Car& each) { each.restart(); });
    placeSign();
}
