#pragma once

#include "engine/display/Sprite.h"

class AssetManager;
class TextField;
struct CarData;

/// Congratulates the player on a new car, and offers diamonds for posting about it. Its origin is
/// the stage's centre.
class CarUnlockedPopup : public Sprite {
public:
    explicit CarUnlockedPopup(const AssetManager& assets);

    void show(int reward, const CarData& car);

    Signal<> shareSignal;
    Signal<> closeSignal;

private:
    void addShareButton();

    std::shared_ptr<TextField> infoText;
    std::shared_ptr<TextField> rewardText;
};
