/*
 * Builds the popup once with empty texts, which `show` fills in for a given car and reward, so it
 * can be called again for another car. Sharing and closing are only signalled; the popup stays up
 * until its owner acts.
 */
#include "game/gui/garage/popups/CarUnlockedPopup.h"

#include "game/data/car/CarData.h"
#include "game/gui/Widgets.h"

namespace {
constexpr Rect WINDOW{-160, -120, 320, 240};
constexpr double TITLE_BAND = 42;
constexpr double FOOT_BAND = 64;
constexpr Rect INFO{WINDOW.x + 24, -70, WINDOW.width - 44, 64};
constexpr double REWARD_Y = 20;
constexpr Rect SHARE_BUTTON{-66, 68, 132, 40};
constexpr Color SHARE_BLUE = 0x1F8BE8;
}  // namespace

CarUnlockedPopup::CarUnlockedPopup(const AssetManager& assets) {
    const auto close = [this] { closeSignal.notify(); };
    // The handler sits on the dimmer, not on the whole popup, so touches on the window or the
    // share button don't close it.
    Widgets::dimmer(*this, 0.5)->onTouchBegan({this, close});
    Widgets::window(*this, assets, WINDOW, TITLE_BAND, FOOT_BAND);
    Widgets::label(*this, {WINDOW.x, WINDOW.y, WINDOW.width, TITLE_BAND - 2}, "Congratulations");

    infoText = Widgets::leftLabel(*this, INFO, "");
    Widgets::picture(*this, assets, "diamond_icon", {-24, REWARD_Y})->setScale(1.25);
    rewardText = Widgets::leftLabel(*this, {2, REWARD_Y - 16, 100, 30}, "");
    addShareButton();
    // Added after the window so that it is drawn over the corner it overlaps.
    Widgets::button(*this, assets, "x_btn", {WINDOW.right() - 8, WINDOW.y + 8}, {this, close});
}

void CarUnlockedPopup::addShareButton() {
    const auto button = add<Sprite>();
    button->setName("share_btn");
    // The button's sprite stays at the popup's origin, and its shape and label are both placed by
    // `SHARE_BUTTON` in the popup's own coordinates.
    DisplayFactory::drawRect(button->add<Shape>()->graphics(), SHARE_BUTTON.width,
                             SHARE_BUTTON.height, SHARE_BLUE, Color{0xFFFFFF},
                             Widgets::PANEL_RADIUS, SHARE_BUTTON.x, SHARE_BUTTON.y, 2.5);
    Widgets::label(*button, SHARE_BUTTON, "Share");
    button->onTouchBegan({this, [this] { shareSignal.notify(); }});
}

void CarUnlockedPopup::show(int reward, const CarData& car) {
    // A reward of 5 reads "x5" beside the diamond.
    rewardText->setText("x" + std::to_string(reward));
    infoText->setText("You unlock " + car.name + ".\nShare this to receive:");
}
