#pragma once

#include "engine/display/Sprite.h"

class AssetManager;
class Image;
class Shape;
class TextField;
struct CarData;

/// What the garage and a shop card lay over a car: a panel with its state and prices, a padlock,
/// and for a special car a second panel that unlocks it by a post. The origin is the middle of the
/// price panel.
class CarLockerRendo : public Sprite {
public:
    static constexpr double BG_W = 235;
    static constexpr double BG_H = 64;

    enum class State { Owned, Buyable, NeedsPrevious };

    /// The two heights are those of the padlock's and the social panel's middles.
    CarLockerRendo(const AssetManager& assets, double lockY, double socialY);

    /// Shows the car as the inventory has it. `requireCar`, if any, is named as the one to unlock
    /// first.
    void show(const CarData& car, const CarData* requireCar);
    State state() const { return shownState; }

    /// The price panel or the padlock was touched.
    Signal<> tapSignal;
    /// The social panel was touched.
    Signal<> specialSignal;

private:
    void drawPanel(Shape& shape, const std::string& texture);

    const AssetManager& assets;
    State shownState = State::NeedsPrevious;
    std::shared_ptr<Shape> pricePanel;
    std::shared_ptr<TextField> message;
    std::shared_ptr<Sprite> prices;
    std::shared_ptr<TextField> bucksText;
    std::shared_ptr<TextField> diamondsText;
    std::shared_ptr<Image> lock;
    std::shared_ptr<Image> tick;
    std::shared_ptr<Sprite> social;
    std::shared_ptr<TextField> socialText;
};
