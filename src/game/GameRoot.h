#pragma once

#include "engine/display/Sprite.h"

class AssetManager;
class GameManager;

/// The root of the game's display: loads the font and the loading cover, then hands over to the
/// GameManager.
class GameRoot : public Sprite {
public:
    GameRoot();
    ~GameRoot() override;

    /// To be called once it is on the stage.
    void start();
    void dispose() override;

    /// Holds every screen.
    std::shared_ptr<Sprite> gameContainer;
    std::unique_ptr<GameManager> gameManager;

private:
    void onFontLoaded();
    void onCoverReady();

    std::unique_ptr<AssetManager> assetManager;
};
