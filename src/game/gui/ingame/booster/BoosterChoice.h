#pragma once

#include <memory>

#include "signals/Signal.h"

class HudHints;
class Sprite;

namespace ingame {

class BoosterBuyGUIRendo;

/// Decides what a tap on the booster panel does: takes a booster from the stock, or holds the
/// countdown while it offers one for diamonds.
class BoosterChoice : public Trackable {
public:
    BoosterChoice(Sprite& layer, HudHints& hints, Signal<bool, bool>& pauseSignal)
        : layer(layer), hints(hints), pauseSignal(pauseSignal) {}

    void open();
    void close();

    std::shared_ptr<BoosterBuyGUIRendo> panel;  ///< Null while closed.

private:
    bool take(int id);
    void onTouch(int id);
    void onConfirm(int id);
    void onReject();

    Sprite& layer;
    HudHints& hints;
    Signal<bool, bool>& pauseSignal;
};

}  // namespace ingame
