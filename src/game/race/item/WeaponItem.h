#pragma once

#include <string_view>

#include "engine/display/Sprite.h"
#include "engine/physics/Body.h"

class Car;

/// What the trap, the bomb, the missile and the sheep share: a picture among the cars and a body,
/// which are in the race only while the item is in play.
class WeaponItem : public Sprite {
public:
    void dispose() override;

    const physics::BodyPtr body;

protected:
    WeaponItem(physics::BodyPtr body, physics::Tags tag, int itemId);

    /// The body of an item that lies on the ground or flies: one sensing circle.
    static physics::BodyPtr createSensor(physics::BodyType type);

    /// Puts the item into the race. The sound plays when the owner is the player.
    void enterPlay(Car* owner, Vec2 place, double angle, std::string_view sound);
    void leavePlay();

    /// Shows an explosion at the item, unless the camera looks elsewhere.
    void showBlast() const;

    void moveBelowCars();
    void moveAboveCars();

    /// The item touched a car other than its owner, or a missile touched the ground.
    virtual void onHit() = 0;
};
