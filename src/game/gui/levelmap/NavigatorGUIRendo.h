#pragma once

#include <vector>

#include "game/gui/SwipeCarousel.h"

class LevelMapItemGUIRendo;

/// The carousel of level cards, which opens on the highest unlocked level.
class NavigatorGUIRendo : public SwipeCarousel {
public:
    /// The group must outlive the carousel; the pictures of the cards are loaded into it.
    explicit NavigatorGUIRendo(AssetManager& assets);

    /// The level in the middle.
    int currentId() const { return current; }
    /// Puts a level in the middle without choosing it.
    void showItem(int id);

    /// Sent with a level that the player taps or moves to, if it can be raced.
    Signal<int> selectSignal;

private:
    void onStep(int step) override;
    void onLevelItemTouch(int id);
    void chooseIfActive(int id);
    void onThumbsLoaded();

    AssetManager& assets;
    std::vector<std::shared_ptr<LevelMapItemGUIRendo>> levelItems;  // by level id - 1
    int current = 1;
};
