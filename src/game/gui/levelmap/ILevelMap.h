#pragma once

#include <string>

#include "signals/Callback.h"

class Sprite;

/// What the level map's state needs of its view.
class ILevelMap {
public:
    virtual ~ILevelMap() = default;

    virtual void setParent(Sprite& parent) = 0;
    /// The callback gets the id of each level that is chosen, and at once the highest unlocked.
    virtual void setSelectCallback(Callback<const std::string&> callback) = 0;
    virtual void setRaceCallback(Callback<> callback) = 0;
    /// Also takes the view out of its parent.
    virtual void dispose() = 0;
};
