/*
 * Shows one car of the garage at a time, with arrows, a shop button, the upgrades and a locker
 * over cars not owned. An arrow does not change the car itself: navigate hands the wanted number
 * to the select callback, and the view changes when showCar is called with that car's data.
 * showCar stores carId, from which navigate counts, and brings the room, arrows, locker and
 * upgrades into line with it.
 */
#include "game/gui/garage/GarageGUIRendo.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/formats/ContentError.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/data/car/CarsData.h"
#include "game/gui/HintGUI.h"
#include "game/gui/Widgets.h"
#include "game/gui/garage/CarLockerRendo.h"
#include "game/gui/garage/GarageLayout.h"
#include "game/gui/garage/GarageRoom.h"
#include "game/gui/garage/upgrades/UpgradesGUIRendo.h"
#include "game/sounds/MenuSounds.h"

namespace {
constexpr Vec2 SHOP_BUTTON{0, GarageLayout::BUTTONS_Y};
constexpr Vec2 UPGRADES{141, -20};
constexpr double PRICE_PANEL_Y = 122;
constexpr double LOCK_Y = 8;
constexpr double SOCIAL_PANEL_Y = -108;
}  // namespace

GarageGUIRendo::GarageGUIRendo(const AssetManager& assets, Callback<int> onSelect)
    : select(std::move(onSelect)) {
    Widgets::centreOnStage(*this);
    Widgets::band(*this, assets, GameConfig::GAME_H / 2, GarageLayout::BAND_TOP);
    leftArrow = addArrow(assets, -1);
    rightArrow = addArrow(assets, 1);

    shopButton = Widgets::button(*this, assets, "shop_btn", SHOP_BUTTON,
                                 {this, [this] { shopSignal.notify(); }});
    Textures frames = assets.getTextures("active_anim");
    if (frames.empty()) {
        throw ContentError("active_anim", "no such flipbook in the application folder");
    }
    attention = add<MovieClip>(std::move(frames));
    attention->setName("active_anim");
    DisplayFactory::pivotToCenter(*attention);
    attention->setPosition(SHOP_BUTTON);
    // The flipbook lies over the shop button and would otherwise take its taps.
    attention->setTouchable(false);
    attention->setVisible(false);
    Stage::instance().juggler().add(attention.get());

    if (GameData::reqHint == HintGUI::UPGRADE) {
        // The exchange clears the request as it reads it, so the next garage screen does not open
        // the same hint again.
        hintGUI = add<HintGUI>(std::exchange(GameData::reqHint, GameData::NO_HINT));
    }

    upgrades = add<UpgradesGUIRendo>(assets);
    upgrades->setPosition(UPGRADES.x + GameConfig::GUI_DX / 2, UPGRADES.y);
    upgrades->upgradeTouchSignal.add({this, &GarageGUIRendo::onUpgradeTouch});

    // The constants are measured from the screen's centre, but the locker measures from its price
    // panel: the padlock goes to 8 - 122 = -114 and the social panel to -108 - 122 = -230.
    carLocker = add<CarLockerRendo>(assets, LOCK_Y - PRICE_PANEL_Y, SOCIAL_PANEL_Y - PRICE_PANEL_Y);
    carLocker->setPosition(GarageRoom::carPosition().x, PRICE_PANEL_Y);
    carLocker->setVisible(false);
    carLocker->tapSignal.add({this, &GarageGUIRendo::onLockTap});
    carLocker->specialSignal.add({this, [this] { unlockCar(VIEWED_CAR, true); }});
}

std::shared_ptr<Button> GarageGUIRendo::addArrow(const AssetManager& assets, int step) {
    auto arrow = Widgets::edgeArrow(*this, assets, step, {this, [this, step] { navigate(step); }});
    arrow->setTouchSize(GarageLayout::ARROW_TOUCH_SIZE);
    return arrow;
}

void GarageGUIRendo::showCar(int id, const CarInventory* inventory, const CarData& data,
                             bool leftCanBuy, bool rightCanBuy, const CarData* requireCar) {
    carId = id;
    GarageRoom::getInstance()->showCar(id);
    leftArrow->setVisible(id > 1);
    rightArrow->setVisible(id < CarsData::CARS_COUNT);
    attention->setVisible(leftCanBuy || rightCanBuy);
    // A null inventory stands for a car that is not owned, and only then does the locker show.
    carLocker->setVisible(!inventory);
    carLocker->show(data, requireCar);
    upgrades->update(inventory, data);
}

void GarageGUIRendo::showShopButton(bool show) {
    shopButton->setVisible(show);
    // Uses alpha because showCar sets the visibility by whether a car on either side can be
    // bought. Kept apart, neither call undoes the other; setActive treats the locker the same way.
    attention->setAlpha(show ? 1 : 0);
}

void GarageGUIRendo::setActive(bool active) {
    upgrades->setVisible(active);
    carLocker->setAlpha(active ? 1 : 0);  // its words would show through between the shop's cards
}

void GarageGUIRendo::navigate(int step) {
    if (wait) return;
    MenuSounds::instance().playSnd("change_car");
    // Keeps the number within the existing cars: a step of -1 from car 1 selects car 1 again.
    // carId itself stays as it is until showCar.
    select(std::clamp(carId + step, 1, CarsData::CARS_COUNT));
}

void GarageGUIRendo::onLockTap() {
    // Only a buyable car is unlocked by the tap. From a car that waits for its predecessor the tap
    // leads there instead, from car 5 to car 4.
    carLocker->state() == CarLockerRendo::State::Buyable ? unlockCar(VIEWED_CAR, false)
                                                         : navigate(-1);
}

void GarageGUIRendo::onUpgradeTouch(int id) {
    // The hint has served once an upgrade is touched, so it goes before the unlocking starts,
    // whatever comes of that.
    discard(hintGUI);
    unlockUpgrade(id);
}
