/*
 * Shows whether a car is owned, can be bought or waits for the one before it. The constructor
 * builds the parts once; show then takes the state from the inventory, repaints the price panel
 * and switches parts on or off. Nothing here follows the inventory by itself, so show must be
 * called again after a purchase. Touches leave through two signals that carry no state; a listener
 * asks state(), which gives the result of the last show.
 */
#include "game/gui/garage/CarLockerRendo.h"

#include "engine/assets/AssetManager.h"
#include "game/data/Inventory.h"
#include "game/data/car/CarData.h"
#include "game/gui/Widgets.h"

namespace {

using State = CarLockerRendo::State;

constexpr Rect PANEL{-CarLockerRendo::BG_W / 2, -CarLockerRendo::BG_H / 2, CarLockerRendo::BG_W,
                     CarLockerRendo::BG_H};
constexpr Rect UPPER_HALF{PANEL.x + 8, PANEL.y + 1, PANEL.width - 16, 29};
constexpr double LOWER_Y = 15;
constexpr double ICON_SCALE = 0.8;
constexpr int LAST_CAR_WITHOUT_PREREQUISITE = 2;
constexpr const char* TAP_TO_UNLOCK = "Tap to unlock";

State stateOf(const CarData& car) {
    const Inventory& inventory = Inventory::instance();
    if (inventory.owns(car.id)) return State::Owned;
    // Cars 1 and 2 are open from the start; car 5 needs car 4, and only that direct predecessor is
    // looked up.
    const bool reached = car.id <= LAST_CAR_WITHOUT_PREREQUISITE || inventory.owns(car.id - 1);
    return reached ? State::Buyable : State::NeedsPrevious;
}

/// An icon in a panel's lower half, and the text to its right.
std::shared_ptr<TextField> addEntry(Sprite& parent, const AssetManager& assets, const char* icon,
                                    double x, double textWidth) {
    const auto image = Widgets::picture(parent, assets, icon, {x, LOWER_Y + 1});
    image->setScale(ICON_SCALE);
    // The icon lies over the panel and would otherwise take touches meant for it.
    image->setTouchable(false);
    // The text starts 17 right of the icon's centre: the coin at -88 has its text from -71 to 13,
    // short of the diamond at 32.
    return Widgets::leftLabel(parent, {x + 17, LOWER_Y - 15, textWidth, 30}, "");
}

}  // namespace

CarLockerRendo::CarLockerRendo(const AssetManager& theAssets, double lockY, double socialY)
    : assets(theAssets) {
    const Callback<const Touch&> tap{this, [this] { tapSignal.notify(); }};
    pricePanel = add<Shape>();
    pricePanel->setName("price_panel");
    pricePanel->onTouchBegan(tap);
    message = Widgets::label(*this, UPPER_HALF, "");
    prices = add<Sprite>();
    bucksText = addEntry(*prices, assets, "coin_icon", -88, 84);
    diamondsText = addEntry(*prices, assets, "diamond_icon", 32, 62);
    tick = Widgets::picture(*this, assets, "owned", {0, LOWER_Y});
    lock = Widgets::picture(*this, assets, "lock", {0, lockY});
    lock->onTouchBegan(tap);

    social = add<Sprite>();
    social->setName("social_panel");
    social->setY(socialY);
    social->onTouchBegan({this, [this] { specialSignal.notify(); }});
    // Painted once, as show changes only this panel's text and visibility.
    drawPanel(*social->add<Shape>(), "locker_bg");
    Widgets::label(*social, UPPER_HALF, TAP_TO_UNLOCK);
    socialText = addEntry(*social, assets, "fb_icon", -99, 194);
}

void CarLockerRendo::drawPanel(Shape& shape, const std::string& texture) {
    Graphics& graphics = shape.graphics();
    // The price panel is painted again at each show, and the old fills would pile up without this.
    graphics.clear();
    graphics.lineStyle(3, AssetsData::INK_COLOR);
    // The panel's top lies at -32, so the texture is moved there to start at that edge.
    graphics.beginTextureFill(assets.requireTexture(texture), Matrix::translation(0, PANEL.y));
    graphics.drawRoundRect(PANEL.x, PANEL.y, PANEL.width, PANEL.height, Widgets::PANEL_RADIUS);
    graphics.endFill();
}

void CarLockerRendo::show(const CarData& car, const CarData* requireCar) {
    shownState = stateOf(car);
    switch (shownState) {
        case State::Owned:
            drawPanel(*pricePanel, "locker_0_bg");
            message->setText("Owned");
            break;
        case State::Buyable:
            drawPanel(*pricePanel, "locker_bg");
            message->setText(TAP_TO_UNLOCK);
            break;
        case State::NeedsPrevious:
            drawPanel(*pricePanel, "locker_g_bg");
            // requireCar may be null, and the message then names no car.
            message->setText("Unlock " + (requireCar ? requireCar->name : "previous car") +
                             " first");
            break;
    }
    const bool locked = shownState != State::Owned;
    tick->setVisible(!locked);
    lock->setVisible(locked);
    prices->setVisible(locked);
    bucksText->setText(std::to_string(car.price));
    diamondsText->setText(std::to_string(car.diamonds));
    // Asks for a locked car, not a buyable one, so a special car with a text offers its post even
    // while the previous car is missing.
    social->setVisible(locked && car.special != 0 && !car.info.empty());
    socialText->setText(car.info);
}
