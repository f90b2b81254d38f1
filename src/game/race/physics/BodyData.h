#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Body.h"
#include "signals/Callback.h"

class Car;
class CoinObject;
class DisplayObject;

/// What a level object or an item is told when something runs into it.
struct Hit {
    physics::Body& subject;  ///< The car part that touched; for a missile possibly the ground.
    physics::Body& body;     ///< The object's own body.
    Car* car = nullptr;      ///< The car that `subject` belongs to.
    bool isBot = false;
};

/// What cars, level objects, items and the contact listeners tell each other through a body.
struct BodyData : physics::UserData {
    Car* handler = nullptr;             ///< On a chassis or a wheel: its car.
    CoinObject* coinHandler = nullptr;  ///< On a coin.
    std::optional<int> skinId;          ///< On a chassis.
    bool isGround = false;              ///< Touching this body counts as ground contact.

    // Takes the body's position and rotation after each step; `graphicXYR` wins over `graphic`.
    std::weak_ptr<DisplayObject> graphic;
    std::weak_ptr<DisplayObject> graphicXYR;

    // What the zones tell a bot, on its chassis.
    bool brake = false;
    bool jump = false;
    bool boost = false;
    bool backTilt = false;
    bool frontTilt = false;

    // Zones.
    std::optional<std::vector<int>> cars;  ///< The skin ids acted on; absent for all.
    double chance = 0;
    double backChance = 0;
    double frontChance = 0;
    double delay = 0;  ///< Seconds to stay in a delayed finish.

    /// The object's reaction to a touch. Like any callback, it may take no argument instead.
    Callback<const Hit&> collideCallback;

    // Items.
    Car* owner = nullptr;
    int itemId = -1;
    bool playerOnly = false;
    Callback<> processObject;  ///< A level bomb was set off.
    Callback<> loseTarget;     ///< A missile touched the protected player.

    // Toggles.
    Callback<> collideCallbackOff;
    bool bot = false;
    std::optional<int> hint;

    std::optional<int> type;           ///< A breakable prop's kind, for the destroy mission.
    std::vector<const Car*> collided;  ///< The cars that an item box has served.

    // Explosives.
    std::optional<int> groupId;
    Callback<bool> react;  ///< Its argument: whether to wait for the object's delay.

    // Props and their loose parts: the start pose, and the seconds left once knocked off.
    double sx = 0;
    double sy = 0;
    double sr = 0;
    double ttl = -1;
};

/// The body's data, made on first use.
inline BodyData& userData(physics::Body& body) {
    if (!body.userData) body.userData = std::make_unique<BodyData>();
    return static_cast<BodyData&>(*body.userData);
}

inline const BodyData& userData(const physics::Body& body) {
    static const BodyData nothingSet;
    return body.userData ? static_cast<const BodyData&>(*body.userData) : nothingSet;
}

inline void clearUserData(physics::Body& body) {
    if (body.userData) userData(body) = {};
}
