/*
 * Draws a question with a price and two buttons, and reports the answer through two signals.
 * Between show and hide it also listens to the stage, so that a touch elsewhere counts as No.
 * Sending an answer does not hide the box; whoever handles the signal has to call hide.
 */
#include "game/gui/BuyConfirmGUIRendo.h"

#include "engine/display/Stage.h"
#include "game/gui/Widgets.h"

BuyConfirmGUIRendo::BuyConfirmGUIRendo(const AssetManager& assets) {
    // Runs from (-130, -66) to (130, 66), which puts the origin in the middle.
    const Rect area{-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT};
    Graphics& graphics = add<Shape>()->graphics();
    // The dark ground is opaque, so that nothing it covers shows through the question.
    for (const auto& [color, alpha] : {std::pair{AssetsData::INK_COLOR, 1.0},
                                       {AssetsData::ITEM_BG_COLOR, AssetsData::ITEM_BG_ALPHA}}) {
        graphics.beginFill(color, alpha);
        graphics.drawRoundRect(area.x, area.y, area.width, area.height, Widgets::PANEL_RADIUS);
        graphics.endFill();
    }
    Widgets::drawRim(graphics, area, Widgets::PANEL_RADIUS);

    const double left = area.x + 16;
    infoText =
        Widgets::label(*this, {left, area.y + 8, WIDTH - 32, 30}, "", 20, 0xFFFFFF, HAlign::Left);
    Widgets::picture(*this, assets, "diamond_icon", {left + 16, -10});
    priceText = Widgets::label(*this, {left + 38, -25, 160, 30}, "10", 24, 0xFFFFFF, HAlign::Left);

    // The click handler keeps a reference to the signal, which is a member and so lives as long as
    // this object.
    const auto answer = [&](const char* text, double x, Signal<>& signal) {
        auto button =
            Widgets::button(*this, assets, "btn_bg", {x, 36}, [&signal] { signal.notify(); });
        button->setName(text);
        button->label().setFont(AssetsData::DEFAULT_TTF_FONT, AssetsData::DEFAULT_FONT_SIZE);
        button->label().setColor(AssetsData::FONT_GREEN_COLOR);
        button->label().setText(text);
        button->label().setY(-2);  // over the face, not the lip
        return button;
    };
    yesButton = answer("Yes", -60, yesSignal);
    noButton = answer("No", 60, noSignal);
    hide();
}

void BuyConfirmGUIRendo::show(std::string_view info, std::string_view price) {
    setVisible(true);
    setTouchable(true);
    infoText->setText(info);
    priceText->setText(price);
    Stage::instance().touchSignal.add({this, &BuyConfirmGUIRendo::onStageTouch});
    justShown = true;
}

void BuyConfirmGUIRendo::hide() {
    // Without this, touches would go on sending noSignal while the box is invisible.
    Stage::instance().touchSignal.removeAllOf(this);
    setVisible(false);
    setTouchable(false);
}

void BuyConfirmGUIRendo::dispose() {
    yesSignal.removeAll();
    noSignal.removeAll();
    Sprite::dispose();
}

// Only a beginning touch uses up `justShown`, because the test for began() comes first; moves and
// releases of the opening touch leave it set.
void BuyConfirmGUIRendo::onStageTouch(const Touch& touch) {
    // The touch that opened the question reaches the stage after it.
    if (!touch.began() || std::exchange(justShown, false)) return;
    // Touches on the buttons are left to the buttons, or pressing Yes would also send No.
    if (!yesButton->contains(touch.target) && !noButton->contains(touch.target)) noSignal.notify();
}
