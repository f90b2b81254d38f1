#pragma once

#include "engine/display/Sprite.h"

class TextField;

namespace ingame {

/// One booster of the panel before the start, with the player's stock of it.
class BoosterBuyItemRendo : public Sprite {
public:
    static constexpr double WIDTH = 90;
    static constexpr double HEIGHT = 54;

    explicit BoosterBuyItemRendo(int id, bool checkable = false);

    void update();

    /// A checked tile takes no more touches.
    void check(bool value);

    /// Frames the tile in green.
    void mark();

    const int id;

private:
    std::shared_ptr<TextField> count;
    DisplayObjectPtr checker;
};

}  // namespace ingame
