#pragma once

#include <array>

#include "engine/display/Sprite.h"
#include "game/data/Boosters.h"

class AssetManager;
class BuyConfirmGUIRendo;

namespace garage {

class BoosterBuyItemRendo;

/// The top bar's row of boosters, with the question that comes before a purchase.
class BoosterBuyGUIRendo : public Sprite {
public:
    explicit BoosterBuyGUIRendo(const AssetManager& assets);

    void showConfirmGUI(int id);

    /// Shows the stock afresh.
    void update();

    /// The first two carry the booster's id.
    Signal<int> boosterTouchSignal;
    Signal<int> boosterConfirmSignal;
    Signal<> boosterRejectSignal;

private:
    void onAnswer(bool yes);

    std::array<std::shared_ptr<BoosterBuyItemRendo>, Boosters::COUNT> tiles;
    std::shared_ptr<BuyConfirmGUIRendo> question;
    int askedId = 0;
};

}  // namespace garage
