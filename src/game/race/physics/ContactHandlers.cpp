/*
 * Routes the race's contacts to the cars, items and objects involved. setupListeners() registers a
 * table of events, tags and handlers with the space; on a contact the matching handler reads the
 * data on the two bodies, then sets a bot's flags, calls the car or runs a callback stored on the
 * object. The handlers keep no state of their own: what must last is held in the body data, the
 * cars or RaceValues.
 */
#include "game/race/physics/ContactHandlers.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "game/race/RaceValues.h"
#include "game/race/car/PlayerCar.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/RacePhysics.h"

// In every touch the car part, or the ground that a missile hits, comes first and the object
// second. The space reports nothing more of a body that has left it, so a reaction that takes its
// object out is never repeated.
namespace {

using physics::Event;
using physics::Touch;

// The const overload of userData() returns shared empty data for a body that has none, so this
// lookup allocates nothing and gives null for such a body.
Car* carOf(const Touch& touch) {
    return userData(std::as_const(touch.first)).handler;
}

/// Null for a bot, and for no car at all.
PlayerCar* asPlayer(Car* car) {
    return dynamic_cast<PlayerCar*>(car);
}

// A bot is never protected, since only a PlayerCar is checked for a running hitDelay.
bool isProtected(Car* car) {
    const PlayerCar* player = asPlayer(car);
    return player && player->hitDelay > 0;
}

// A missile that hits the ground arrives here without a car; the Hit then carries null, and isBot
// is false.
void collide(const Touch& touch) {
    Car* car = carOf(touch);
    userData(touch.second).collideCallback({touch.first, touch.second, car, car && car->isBot});
}

// With skins 2 and 5 listed, skin 5 is acted on and skin 3 is not; an unset skin id matches no
// entry, but passes a zone that has no list.
bool actsOn(const BodyData& zone, const BodyData& bot) {
    return !zone.cars || std::ranges::find(*zone.cars, bot.skinId) != zone.cars->end();
}

// The caller names the flag to change, so that three kinds of zone share this code. Leaving clears
// the flag whatever the roll was, and a failed roll on entry leaves it as it stood.
void proccessZoneSens(const Touch& touch, bool BodyData::*flag) {
    BodyData& bot = userData(touch.first);
    const BodyData& zone = userData(touch.second);
    if (touch.event == Event::End) {
        bot.*flag = false;
    } else if (actsOn(zone, bot) && Random::next() < zone.chance) {
        bot.*flag = true;
    }
}

void onZoneBoost(const Touch& touch) {
    proccessZoneSens(touch, &BodyData::boost);
}

void onZoneJump(const Touch& touch) {
    proccessZoneSens(touch, &BodyData::jump);
}

void onZoneBrake(const Touch& touch) {
    proccessZoneSens(touch, &BodyData::brake);
}

void onZoneTilt(const Touch& touch) {
    BodyData& bot = userData(touch.first);
    const BodyData& zone = userData(touch.second);
    if (touch.event == Event::End) {
        bot.backTilt = bot.frontTilt = false;
    } else if (actsOn(zone, bot)) {
        // One draw decides both tilts, so they exclude each other: with backChance 0.2 and
        // frontChance 0.3, a draw of 0.1 tilts back, 0.4 tilts front and 0.7 changes nothing.
        const double draw = Random::next();
        if (draw >= zone.backChance + zone.frontChance) return;
        bot.backTilt = draw < zone.backChance;
        bot.frontTilt = !bot.backTilt;
    }
}

void onPlayerFinishDelayed(const Touch& touch) {
    if (PlayerCar* player = asPlayer(carOf(touch))) {
        player->processFinishDelayed(touch.event == Event::Begin, userData(touch.second).delay);
    }
}

void finish(const Touch& touch) {
    if (Car* car = carOf(touch)) car->processFinish();
}

void onPlayerFinish(const Touch& touch) {
    finish(touch);
}

void onBotFinish(const Touch& touch) {
    finish(touch);
}

void onCoinSens(const Touch& touch) {
    if (CoinObject* coin = userData(touch.second).coinHandler) {
        RacePhysics::instance().coinCollectCallback(*coin);
    }
}

void onCarTnt(const Touch& touch) {
    collide(touch);
}

void onDestroyedSens(const Touch& touch) {
    collide(touch);
    CarStats* stats = RaceValues::carStats;
    // Without stats the prop has still reacted, but nothing is counted.
    if (stats && userData(touch.second).type == stats->destType) ++stats->counter;
}

void onToggleSens(const Touch& touch) {
    const BodyData& toggle = userData(touch.second);
    const bool byPlayer = asPlayer(carOf(touch));
    if (byPlayer || toggle.bot) collide(touch);
    // An absent hint compares as less than 0, so the dereference is reached only when there is a
    // value.
    if (byPlayer && toggle.hint >= 0) RacePhysics::instance().hintCallback(*toggle.hint);
}

void onToggleOffSens(const Touch& touch) {
    userData(touch.second).collideCallbackOff();
}

void onOnceCollide(const Touch& touch) {
    collide(touch);
}

void onCarItemBox(const Touch& touch) {
    if (carOf(touch)) collide(touch);
}

/// An item's strike on a car. It is noted first, since an item that goes off forgets its owner.
class Strike {
public:
    explicit Strike(const Touch& touch)
        : touch(touch),
          victim(carOf(touch)),
          owner(userData(touch.second).owner),
          itemId(userData(touch.second).itemId) {}

    // Must have returned false before apply() is called, as that uses the victim without a null
    // check.
    bool spares() const { return !victim || victim == owner || isProtected(victim); }

    void report() const {
        if (asPlayer(owner)) RacePhysics::instance().itemHitCallback(itemId);
    }

    void apply() const { victim->applyItem(itemId, &touch.second, &touch.first); }

    // Held by reference, so a Strike must not outlive the handler's call.
    const Touch& touch;
    Car* const victim;
    Car* const owner;
    const int itemId;
};

void onCarTrap(const Touch& touch) {
    const Strike strike(touch);
    const BodyData& item = userData(touch.second);
    if (strike.spares() || (item.playerOnly && strike.victim->isBot)) return;
    // Copied before collide(), since a reaction that clears the item's data would take this
    // callback with it.
    const Callback<> processObject = item.processObject;
    strike.report();
    strike.apply();
    collide(touch);
    processObject();
}

void onSheepSens(const Touch& touch) {
    const Strike strike(touch);
    if (strike.spares()) return;
    strike.report();
    collide(touch);
    strike.apply();
}

// The ground gets a bare collide(), a car that is not spared is struck, and a protected player
// makes the missile lose its target. The owner's own car has no effect on it.
void onMissileSens(const Touch& touch) {
    Log::debug("RacePhysics::onMissileSens>>");
    const Strike strike(touch);
    if (!strike.victim) {
        collide(touch);
    } else if (!strike.spares()) {
        collide(touch);
        strike.report();
        strike.apply();
    } else if (strike.victim != strike.owner) {
        userData(touch.second).loseTarget();
    }
}

}  // namespace

void setupListeners(physics::Space& space) {
    using enum physics::Event;
    using T = CbTypes;
    constexpr auto PLAYER = T::BODY_COLLIDER, BOT = T::BODY_COLLIDER_BOT;
    constexpr auto PLAYER_PARTS = T::WHEEL | PLAYER;
    constexpr auto CAR_PARTS = PLAYER_PARTS | T::WHEEL_BOT | BOT;

    struct Row {
        Event event;
        physics::Tags subject;
        physics::Tags object;
        void (*handler)(const Touch&);
        // The ONCE_COLLIDE row alone overrides this, as it waits for a solid collision and not for
        // an overlap.
        physics::Interaction interaction = physics::Interaction::Sensor;
    };

    // Where two rows match, both run: the chassis gets a second roll at an item box, and a toggle
    // hears twice of each of the player's begins and ends.
    static constexpr Row ROWS[] = {
        {Begin, BOT, T::ZONE_BOOST, onZoneBoost},
        {End, BOT, T::ZONE_BOOST, onZoneBoost},
        {Begin, BOT, T::ZONE_JUMP, onZoneJump},
        {End, BOT, T::ZONE_JUMP, onZoneJump},
        {Begin, BOT, T::ZONE_BRAKE, onZoneBrake},
        {End, BOT, T::ZONE_BRAKE, onZoneBrake},
        {Begin, BOT, T::ZONE_TILT, onZoneTilt},
        {End, BOT, T::ZONE_TILT, onZoneTilt},
        {Begin, PLAYER, T::ZONE_FINISH_DELAYED, onPlayerFinishDelayed},
        {End, PLAYER, T::ZONE_FINISH_DELAYED, onPlayerFinishDelayed},
        {Begin, PLAYER, T::ZONE_FINISH, onPlayerFinish},
        {Begin, BOT, T::ZONE_FINISH, onBotFinish},
        {Begin, PLAYER | T::BODY_COLLECTOR, T::COIN, onCoinSens},
        {Begin, PLAYER, T::TNT, onCarTnt},
        {Begin, PLAYER_PARTS, T::DESTOYED, onDestroyedSens},
        {Begin, PLAYER_PARTS, T::TOGGLE, onToggleSens},
        {End, PLAYER_PARTS, T::TOGGLE_OFF, onToggleOffSens},
        {Begin, PLAYER_PARTS, T::ONCE_COLLIDE, onOnceCollide, physics::Interaction::Collision},
        {Begin, PLAYER, T::ITEM_BOX, onCarItemBox},
        {Begin, BOT, T::ITEM_BOX, onCarItemBox},
        {Begin, CAR_PARTS, T::ITEM_BOX, onCarItemBox},
        {Begin, CAR_PARTS, T::TRAP_ITEM, onCarTrap},
        {Begin, CAR_PARTS, T::BOMB_ITEM, onCarTrap},
        {Begin, CAR_PARTS, T::TOGGLE, onToggleSens},
        {End, PLAYER_PARTS, T::TOGGLE_OFF, onToggleOffSens},
        {Begin, CAR_PARTS, T::SHEEP_ITEM, onSheepSens},
        {Begin, CAR_PARTS, T::MISSILE_ITEM, onMissileSens},
        {Begin, T::GROUND, T::MISSILE_ITEM, onMissileSens},
    };
    // An on/off toggle weighs begins against ends, so the player's rows must stay paired: a wheel
    // that enters matches the PLAYER_PARTS and the CAR_PARTS begin and counts 2, and the two
    // TOGGLE_OFF ends bring it back to 0.
    for (const Row& row : ROWS) {
        space.addListener({row.event, row.interaction, row.subject, row.object, row.handler});
    }
}
