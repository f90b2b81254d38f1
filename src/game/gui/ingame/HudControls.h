#pragma once

#include <memory>
#include <string>

#include "signals/Signal.h"

class Button;
class MovieClip;
class Sprite;

/// The race's buttons, which are children of the HUD so that a hint can raise them one by one. The
/// held ones set the flags of PlayerController.
class HudControls : public Trackable {
public:
    /// Builds the buttons that the current level offers.
    explicit HudControls(Sprite& layer);

    /// Shows the item button while the car holds an item.
    void showItem(int itemId);

    std::shared_ptr<Button> pause;
    std::shared_ptr<Button> backTilt;
    std::shared_ptr<Button> frontTilt;
    std::shared_ptr<Button> brake;  ///< Null on a level without a brake, as is `jump`.
    std::shared_ptr<Button> jump;
    std::shared_ptr<Button> useItem;
    std::shared_ptr<MovieClip> itemIcon;

    /// A control was touched; with the id of the hint that is about it.
    Signal<int> touchedSignal;
    Callback<> useItemCallback;

private:
    void holds(Button& button, bool& flag);
    void answers(Button& button, int hint);
};
