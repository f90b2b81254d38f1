#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Tween.h"
#include "game/gui/LoadingDots.h"

class Armature;
class AssetManager;
class RollingRoad;
class TextField;

/// The cover that hides every change of screen: the player's car on a rolling road, in the dark.
class GUIPreloader : public Sprite {
public:
    static GUIPreloader& instance();

    GUIPreloader();
    ~GUIPreloader() override;

    /// Builds the cover and loads its art, once.
    void init();

    /// Puts the cover on top of the stage; ignored while it is shown. `onCovered` runs at the end
    /// of the fade, so never without one. A car id above 0 is the car to show.
    void show(bool animated, Callback<> onCovered = nullptr, int carId = -1);
    void hide(bool animated = true);
    bool active() const { return isActive; }

    void updateArmatures(double seconds);

    /// Sent whenever a load of the cover's art is complete.
    Signal<> readySignal;

    /// The scene, in stage units. Another screen may borrow it; the next `show` takes it back.
    std::shared_ptr<Sprite> animationsSprite;

    /// The car that is shown, or being loaded.
    int dbCardId = 0;

private:
    void loadCar();
    void onLoaded();
    void buildScene();
    void onFrame(double seconds);

    std::unique_ptr<AssetManager> dbAssets;
    std::shared_ptr<TextField> tf;
    std::shared_ptr<RollingRoad> road;
    std::shared_ptr<Armature> car;
    LoadingDots dots;
    Tween tween;
    bool isActive = false;
};
