#pragma once

#include "engine/display/Sprite.h"

/// What the race can pay: the prizes of the first three places, and the level's missions.
class ObjectivesGUI : public Sprite {
public:
    ObjectivesGUI();
};
