#pragma once

#include "engine/physics/Body.h"
#include "interfaces/IReseted.h"
#include "signals/Trackable.h"

struct ToggleRecord;

/// An invisible area that switches everything registered under its id when a car drives in: once,
/// or, as an on/off toggle, for as long as the player's car is inside.
class Toggle : public Trackable, public IReseted {
public:
    void create(const ToggleRecord& record);

    void activate(bool isBot);
    void deactivate();
    void reset() override;
    void dispose() override;

private:
    physics::BodyPtr body;
    int id = 0;
    bool deactivated = false;  ///< An on/off toggle.
    int sensCount = 0;         ///< The open contacts with the player's car.
};
