#pragma once

#include "engine/display/Sprite.h"
#include "game/data/vo/InAppVO.h"

class AssetManager;

/// The "Bonus" popup that thanks the player for an advert, and offers a video for more. Its origin
/// is the stage's centre.
class AdRewardMsg : public Sprite {
public:
    explicit AdRewardMsg(const AssetManager& assets);

    /// The video tile was touched; the same touch goes on to close the popup.
    Signal<const InAppVO&> buySignal;
    Signal<> closeSignal;
};
