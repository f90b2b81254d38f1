#pragma once

#include "engine/display/MovieClip.h"
#include "game/gui/ingame/HudArt.h"
#include "game/gui/ingame/HudMessage.h"

/// Tells which item the player has picked up: its frames are the items, by id.
class ItemGetMessage : public HudMessage {
public:
    explicit ItemGetMessage(Juggler& clock) : HudMessage(clock, "item_icon_bg", "item_anim") {
        addChildAt(HudArt::image(*this, "item_icon_bg", {}), 0);
        frames->setPivot(HudArt::whole(frames->pivot()));
        frames->setScale(0.8);
    }
};
