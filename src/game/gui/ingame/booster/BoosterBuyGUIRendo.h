#pragma once

#include <array>

#include "engine/display/Sprite.h"
#include "game/data/Boosters.h"

class BuyConfirmGUIRendo;

namespace ingame {

class BoosterBuyItemRendo;

/// The panel of boosters during the countdown, with the question whether to buy one. It only shows
/// and reports; BoosterChoice decides.
class BoosterBuyGUIRendo : public Sprite {
public:
    explicit BoosterBuyGUIRendo(bool checkable = false);

    void showConfirmGUI(int id);
    void hideConfirm();
    void checkItem(int id);

    /// Frames the nitro tile, for the booster hint.
    void markItem();
    bool offersNitro() const;

    void dispose() override;

    Signal<int> boosterTouchSignal;
    Signal<int> boosterConfirmSignal;
    Signal<> boosterRejectSignal;

private:
    std::array<std::shared_ptr<BoosterBuyItemRendo>, Boosters::COUNT> items;
    std::shared_ptr<BuyConfirmGUIRendo> confirmGUI;
    int currentBoostId = 0;
};

}  // namespace ingame
