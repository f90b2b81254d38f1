#pragma once

#include "signals/Callback.h"

class Sprite;

/// What the menu's state needs of its view.
class IMenuGUI {
public:
    virtual ~IMenuGUI() = default;

    virtual void setParent(Sprite& parent) = 0;
    /// The callback runs each time Play is pressed.
    virtual void setPlayCallback(Callback<> callback) = 0;
    /// Also takes the view out of its parent.
    virtual void dispose() = 0;
};
