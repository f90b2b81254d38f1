#pragma once

#include "engine/display/Sprite.h"

class AssetManager;
class TextField;

namespace garage {

/// A booster's tile in the top bar, with the number in stock.
class BoosterBuyItemRendo : public Sprite {
public:
    static constexpr double WIDTH = 89;
    static constexpr double HEIGHT = 30;

    BoosterBuyItemRendo(int boosterId, const AssetManager& assets);

    void update();

    const int id;

private:
    std::shared_ptr<TextField> count;
};

}  // namespace garage
