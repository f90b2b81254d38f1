/*
 * Builds a car's card with an empty stand, which showAnim fills once the car's files can be used.
 * The card works without the animation: select turns it grey or coloured and refreshes its stats
 * and price. Touches on the locker leave through unlockSignal, and the stage's frame signal drives
 * the animation.
 */
#include "game/gui/garage/shop/ShopItemGUIRendo.h"

#include "engine/app/Log.h"
#include "engine/display/Stage.h"
#include "engine/formats/ContentError.h"
#include "engine/skeleton/Armature.h"
#include "game/data/car/CarData.h"
#include "game/gui/Armatures.h"
#include "game/gui/Widgets.h"
#include "game/gui/garage/shop/CarStatsBlock.h"

namespace {
constexpr Rect CARD{-ShopItemGUIRendo::WIDTH / 2, -ShopItemGUIRendo::HEIGHT / 2,
                    ShopItemGUIRendo::WIDTH, ShopItemGUIRendo::HEIGHT};
constexpr double TOP_H = 28;
constexpr double BOTTOM_H = 76;
// The middle of the bottom strip: it runs from 84 to 160, and (320 - 76) / 2 = 122.
constexpr double PRICE_PANEL_Y = (CARD.height - BOTTOM_H) / 2;
constexpr double LOCK_Y = 16;
constexpr double SOCIAL_PANEL_Y = CARD.y + TOP_H + 37;
constexpr double GROUND_Y = 64;
/// A larger car is scaled down to this.
constexpr Vec2 CAR_ROOM{212, 190};
}  // namespace

ShopItemGUIRendo::ShopItemGUIRendo(const AssetManager& assets, const CarData& theCar,
                                   const CarData* theRequireCar)
    : car(theCar), requireCar(theRequireCar) {
    setName("card" + std::to_string(car.id));
    stats = add<CarStatsBlock>(assets, car);
    stats->setPosition(-CarStatsBlock::WIDTH / 2, CARD.bottom());

    Widgets::window(*this, assets, CARD, TOP_H, BOTTOM_H);
    Widgets::label(*this, {CARD.x, CARD.y - 1, WIDTH, TOP_H}, car.name);
    Widgets::picture(*this, assets, "shop_bg", {0, (TOP_H - BOTTOM_H) / 2});
    stand = add<Sprite>();
    stand->setY(GROUND_Y);

    // The locker itself stands at 122, so heights on the card are passed less that: 16 becomes
    // -106, and -95 becomes -217.
    locker = add<CarLockerRendo>(assets, LOCK_Y - PRICE_PANEL_Y, SOCIAL_PANEL_Y - PRICE_PANEL_Y);
    locker->setY(PRICE_PANEL_Y);
    // The state is read at the moment of the touch, so it is the one from the latest locker->show.
    const auto report = [this](bool special) {
        unlockSignal.dispatch(car.id, locker->state(), special);
    };
    locker->tapSignal.add({this, [report] { report(false); }});
    locker->specialSignal.add({this, [report] { report(true); }});
    Stage::instance().enterFrameSignal.add({this, &ShopItemGUIRendo::onFrame});
}

void ShopItemGUIRendo::select(bool selected, const CarData& compareCar) {
    isSelected = selected;
    Widgets::setGrey(*this, !selected);
    stats->setVisible(selected);
    // A car is not compared with itself; null stands for no comparison.
    stats->compareWith(compareCar.id == car.id ? nullptr : &compareCar);
    locker->setTouchable(selected);
    locker->show(car, requireCar);
}

void ShopItemGUIRendo::showAnim(const AssetManager& cache) {
    if (armature || !Armatures::hasCar(cache, car.id)) return;
    try {
        armature = Armatures::buildCar(cache, car.id);
    } catch (const ContentError& error) {
        // The armature is still null here, so a later call tries again.
        return Log::warn("ShopItemGUIRendo::showAnim>>", error.what());
    }
    const Rect extent = armature->localBounds();
    armature->setName("car" + std::to_string(car.id));
    armature->setPivot(extent.center().x, 0);
    // The top edge is negative above the origin, so -extent.y is the height over the ground. A car
    // 424 wide and 200 high gets min(1, 0.5, 0.95) = 0.5.
    armature->setScale(std::min({1.0, CAR_ROOM.x / extent.width, CAR_ROOM.y / -extent.y}));
    stand->addChild(armature);
}

void ShopItemGUIRendo::onFrame(double seconds) {
    if (isSelected && armature) armature->advanceTime(seconds);
}
