/*
 * Turns the state of the running race into the buttons for the next frame. decide() updates the
 * timers, gets a first choice from drive(), or from fly() in levels with endless boost and no
 * accelerator, and then lays the designer's notes for that x over it. Steering does the geometry
 * of landing and turning, while this class keeps what must last from frame to frame: time in the
 * air, the flips planned, the farthest point and the rocket's throttle. Those timers grow by one
 * frameTime a call, so decide() must be called once a frame.
 */
#include "playtest/race/AutoDriver.h"

#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/data/Missions.h"
#include "game/data/car/CarParams.h"
#include "game/race/RaceValues.h"
#include "game/race/car/RaceCars.h"
#include "game/race/creator/LevelData.h"
#include "game/race/item/ItemsData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/RacePhysics.h"

namespace {

constexpr int MOST_FLIPS = 4;
constexpr double FLIP_MARGIN = 0.05;     // seconds to spare before a flip is begun
constexpr double FLIP_OVERDRAFT = 0.25;  // and to lack before it is given up
// A flight must last longer than this, counting the time already flown, before a first flip is
// planned.
constexpr double SHORTEST_FLIP_FLIGHT =
    Car::LONG_FLY_TIME + GroundContact::END_GROUND_COLLISION_DELAY;
constexpr double WHEELIE = 0.45;  // radians off the ground's slope
constexpr double HOP = 0.15;      // seconds in the air that still count as driving

constexpr double JUMP_LEAD = 0.3;  // seconds before a trap
constexpr double TRAP_HEIGHTS = 200;
constexpr double ITEM_PATIENCE = 4;

constexpr double STUCK_AFTER = 3;
constexpr double BACKING_TIME = 1.2;
constexpr double RUN_UP_TIME = 3;

constexpr double SLOWEST_CRUISE = 400;
constexpr double DETOURS = 1.25;
constexpr double FLIGHT_RESPONSE = 2.5;  // of the speed error, made up each second
constexpr double AIMED = 0.5;            // radians

const LevelSettings& settings() {
    return GameData::currentLevelData->settings;
}

}  // namespace

// The race must be loaded already, as the car and the missions are taken from it here. The
// reference to the car is held, so the driver must not outlive that race.
AutoDriver::AutoDriver(DrivingNotes notes)
    : car(*RaceCars::instance().car), notes(std::move(notes)), steering(car), farthest(car.x) {
    const auto& secondary = GameData::currentMissions->mission2;
    if (secondary && secondary->type == Missions::BACK_FLIP) flips = Flips::Back;
}

Buttons AutoDriver::decide() {
    if (!car.drive()) return {};
    airTime = steering.touching() ? 0 : airTime + GameConfig::frameTime;
    itemHeldFor = car.itemId == Car::NO_ITEM ? 0 : itemHeldFor + GameConfig::frameTime;

    const DrivingNotes::Advice advice = notes.at(car.x);
    Buttons buttons = settings().unlimBoost && settings().disableAccel ? fly() : drive(advice);
    buttons.item = !advice.noItem && wantsItem();
    // A note's own boost wins over everything. The driver's boost gives way to a noboost note and
    // to any speed limit, even when the car is slower than the limit.
    buttons.boost = advice.hold.boost || (buttons.boost && !advice.noBoost && !advice.speedLimit);
    buttons.brake |= advice.hold.brake ||
                     (advice.speedLimit && car.chassis()->velocity().x > *advice.speedLimit);
    buttons.jump |= advice.hold.jump;
    if (advice.hold.tilt != 0) buttons.tilt = advice.hold.tilt;
    return buttons;
}

Buttons AutoDriver::drive(const DrivingNotes::Advice& advice) {
    if (airTime == 0) {
        // Kept from the last frame on the ground. nearest(0) follows the car round as it turns, so
        // a flip measured from it in the air would never come to an end.
        uprightAtTakeOff = steering.nearest(0);
        plannedFlips = 0;
    }
    // Getting unstuck comes before normal driving, and its buttons replace the whole choice.
    if (const auto escape = getUnstuck()) return *escape;
    const int tilt = airTime > 0 ? tiltInTheAir(!advice.noFlip) : tiltOnTheGround();
    const bool level =
        std::abs(steering.nearest(steering.slopeBelow().value_or(0)) - car.rotation) < WHEELIE;
    return {.tilt = tilt,
            .boost = airTime < HOP && level && plannedFlips == 0,
            .jump = settings().brake && trapAhead()};
}

// Tries the most flips first and takes the largest number that can be finished before the landing;
// failing that, it lines the car up with the ground it will meet. With no landing in sight it just
// turns upright.
int AutoDriver::tiltInTheAir(bool mayFlip) {
    const auto landing = steering.predictLanding();
    if (!landing) return steering.tiltTowards(steering.nearest(0));

    const bool worthIt = mayFlip && flips != Flips::None;
    const bool longEnough = plannedFlips > 0 || airTime + landing->time > SHORTEST_FLIP_FLIGHT;
    for (int turns = worthIt && longEnough ? MOST_FLIPS : 0; turns > 0; --turns) {
        const double target =
            uprightAtTakeOff + landing->slope + 2 * PI * turns * static_cast<int>(flips);
        // A new plan needs time to spare, but one under way may fall a little short, so that small
        // changes in the forecast do not make the car waver. With 1 s to the landing, a flip is
        // begun if it takes less than 0.95 s and kept while it needs less than 1.25 s.
        const double margin = turns == plannedFlips ? -FLIP_OVERDRAFT : FLIP_MARGIN;
        if (steering.timeToTurn(target) + margin < landing->time) {
            plannedFlips = turns;
            return steering.tiltTowards(target);
        }
    }
    plannedFlips = 0;
    // A spinning car does better to finish its turn than to take it back.
    const double carried = car.chassis()->angularVelocity() * HOP;
    // Picks the full turn nearest to where the spin will have carried the car in 0.15 s. At
    // rotation 3 with a spin of 4 over flat ground, carried is 0.6 and the target 6.28, onwards,
    // where nearest(0) alone would give 0, backwards.
    return steering.tiltTowards(steering.nearest(landing->slope - carried) + carried);
}

int AutoDriver::tiltOnTheGround() const {
    const auto slope = steering.slopeBelow();
    // With both wheels down, or no ground close below, there is nothing to correct.
    if (!slope || (car.backWheel.body->findContact() && car.frontWheel.body->findContact()))
        return 0;
    const double target = steering.nearest(*slope);
    return std::abs(target - car.rotation) > WHEELIE ? steering.tiltTowards(target) : 0;
}

bool AutoDriver::trapAhead() const {
    // The distance covered in 0.3 s. At a speed of 600 it is 180, and a trap between 90 and 180
    // ahead calls for a jump; standing still or rolling back, the range is empty.
    const double reach = car.chassis()->velocity().x * JUMP_LEAD;
    return std::ranges::any_of(RacePhysics::currentSpace().bodies(), [&](const auto& body) {
        if (!body->hasTag(CbTypes::TRAP_ITEM | CbTypes::BOMB_ITEM)) return false;
        const Vec2 way = body->position() - car.chassis()->position();
        return way.x > reach / 2 && way.x < reach && std::abs(way.y) < TRAP_HEIGHTS;
    });
}

bool AutoDriver::wantsItem() const {
    if (car.itemId == Car::NO_ITEM || airTime > 0) return false;
    // These two are used on a bot ahead, the other items on one behind. If none comes within
    // range, the item goes after 4 s anyway.
    const bool forwards = car.itemId == ItemsData::MISSILE || car.itemId == ItemsData::SHEEP;
    const RaceCars& cars = RaceCars::instance();
    for (int i = 0; i < cars.botsCount; ++i) {
        const double lead = (cars.bots[i]->x - car.x) * (forwards ? 1 : -1);
        if (lead > 0 && lead < ItemsData::MISSILE_DIST) return true;
    }
    return itemHeldFor > ITEM_PATIENCE;
}

// Backs up, then takes a run with the nose lifted, and jumps at the place where it was stopped.
std::optional<Buttons> AutoDriver::getUnstuck() {
    constexpr double PROGRESS = 40, TAKE_OFF = 140;
    stuckFor += GameConfig::frameTime;
    if (car.x > farthest + PROGRESS) farthest = car.x, stuckFor = 0;
    // Without 40 units of progress, the car backs up from 3 s to 4.2 s, runs until 7.2 s, and then
    // the count starts again. Slow gains add up, since farthest moves only once the 40 are
    // reached.
    const double trying = stuckFor - STUCK_AFTER;
    if (trying < 0 || airTime > HOP) return std::nullopt;
    if (trying > BACKING_TIME + RUN_UP_TIME) stuckFor = 0;
    if (trying < BACKING_TIME) return Buttons{.tilt = tiltOnTheGround(), .brake = true};
    const bool there = car.x > farthest - TAKE_OFF;
    const int tilt = tiltOnTheGround();
    return Buttons{.tilt = tilt == 0 && there ? -1 : tilt, .boost = true, .jump = there};
}

Buttons AutoDriver::fly() {
    const Vec2 at = car.chassis()->position();
    const Vec2 way = nextCoin().value_or(at + Vec2{1, 0}) - at;
    // Fast enough to see the whole level in the time that it gives.
    const double limit = settings().timelimit;
    const double needed = limit > 0 ? (RaceValues::finishX - RaceValues::startX) / limit : 0;
    const double cruise = std::max(SLOWEST_CRUISE, DETOURS * needed);
    // The acceleration that corrects the velocity, less gravity, so that the rocket also carries
    // the car's weight.
    const Vec2 push = (way.normalized() * cruise - car.chassis()->velocity()) * FLIGHT_RESPONSE -
                      RacePhysics::currentSpace().gravity();
    const double thrust =
        GameData::currentCarParams->boostForce * settings().boostMult / steering.mass();
    const double heading = steering.nearest(push.angle());
    const bool aimed = std::abs(heading - car.rotation) < AIMED;

    // The rocket is on or off, so it fires for the share of the frames that gives the push.
    if (aimed) throttle += std::min(1.0, push.length() / thrust);
    // Each aimed frame adds its share of full thrust: at a half, the rocket fires every second
    // frame. The share is capped at 1, so no backlog of firing builds up.
    const bool fires = throttle >= 1;
    if (fires) throttle -= 1;
    return {.tilt = steering.tiltTowards(heading), .boost = fires};
}

std::optional<Vec2> AutoDriver::nextCoin() const {
    constexpr double CLIMB_COST = 1.5;
    constexpr double LOOK_AHEAD = 300;  // a nearer coin is too late to turn for
    std::optional<Vec2> best;
    double bestCost = 0;
    for (const auto& body : RacePhysics::currentSpace().bodies()) {
        if (!body->hasTag(CbTypes::COIN)) continue;
        const Vec2 way = body->position() - car.chassis()->position();
        // Height costs more than distance: a coin 400 ahead and 100 up costs 550 and is taken
        // before a level one at 600.
        const double cost = way.x + CLIMB_COST * std::abs(way.y);
        if (way.x > LOOK_AHEAD && (!best || cost < bestCost))
            best = body->position(), bestCost = cost;
    }
    return best;
}
