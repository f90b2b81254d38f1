/*
 * Declares a panel whose number changes only when its owner calls `update`.
 */
#pragma once

#include "engine/display/Sprite.h"

class AssetManager;
class TextField;

/// The top bar's counter of one currency.
class MoneyAddButton : public Sprite {
public:
    static constexpr double WIDTH = 136;
    static constexpr double HEIGHT = 30;

    // `icon` names the currency's picture in `assets`.
    MoneyAddButton(const AssetManager& assets, const std::string& icon);

    void update(int value);

private:
    std::shared_ptr<TextField> amount;
};
