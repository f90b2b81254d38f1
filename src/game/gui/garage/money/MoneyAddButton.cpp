/*
 * Lays out a currency's icon, amount and plus sign on one panel.
 */
#include "game/gui/garage/money/MoneyAddButton.h"

#include "game/gui/Widgets.h"

MoneyAddButton::MoneyAddButton(const AssetManager& assets, const std::string& icon) {
    Widgets::itemPanel(*this, WIDTH, HEIGHT);
    Widgets::picture(*this, assets, icon, {16, HEIGHT / 2})->setScale(0.88);
    Widgets::picture(*this, assets, "add_btn", {WIDTH - 15, HEIGHT / 2});
    // The box ends at 105, so longer amounts grow leftwards, away from the plus sign centred at
    // 121.
    amount = Widgets::label(*this, {31, 0, 74, HEIGHT}, "0", 20, 0xFFFFFF, HAlign::Right);
}

void MoneyAddButton::update(int value) {
    amount->setText(std::to_string(value));
}
