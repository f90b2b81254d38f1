#pragma once

#include <string_view>

#include "engine/display/Sprite.h"

class AssetManager;
class Button;
class TextField;

/// Asks whether to buy something for diamonds; a tap beside the buttons means no. It is centred on
/// its origin, starts hidden, and is hidden again by its owner.
class BuyConfirmGUIRendo : public Sprite {
public:
    static constexpr double WIDTH = 260;
    static constexpr double HEIGHT = 132;

    explicit BuyConfirmGUIRendo(const AssetManager& assets);

    void show(std::string_view info, std::string_view price);
    void hide();
    void dispose() override;

    Signal<> yesSignal;
    Signal<> noSignal;

private:
    void onStageTouch(const Touch& touch);

    std::shared_ptr<TextField> infoText;
    std::shared_ptr<TextField> priceText;
    std::shared_ptr<Button> yesButton;
    std::shared_ptr<Button> noButton;
    bool justShown = false;
};
