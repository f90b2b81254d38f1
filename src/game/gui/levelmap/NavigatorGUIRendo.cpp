/*
 * Holds a card for each level and moves between them by changing the level in the middle.
 * showItem() places the cards by their distance from it, prepares those that come into view and
 * loads their missing pictures in one batch. Taps and steps move any card to the middle, but the
 * signal goes out only for an active one.
 */
#include "game/gui/levelmap/NavigatorGUIRendo.h"

#include <set>

#include "engine/assets/AssetManager.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/gui/garage/GarageLayout.h"
#include "game/gui/levelmap/LevelMapItemGUIRendo.h"

namespace {

int nearestLevel(int id) {
    return std::clamp(id, 1, GameConfig::LEVELS_COUNT);
}

}  // namespace

NavigatorGUIRendo::NavigatorGUIRendo(AssetManager& theAssets)
    : SwipeCarousel(theAssets), assets(theAssets) {
    setArrowTouchSize(GarageLayout::ARROW_TOUCH_SIZE);
    for (int id = 1; id <= GameConfig::LEVELS_COUNT; ++id) {
        levelItems.push_back(add<LevelMapItemGUIRendo>(id, assets));
        levelItems.back()->onTouchBegan({this, [this, id] { onLevelItemTouch(id); }});
    }
    showItem(GameData::maxLevelId);
}

void NavigatorGUIRendo::showItem(int id) {
    current = nearestLevel(id);
    // A set, because cards with the same theme, and all bonus levels, share a picture that needs
    // loading only once.
    std::set<std::string> missingThumbs;
    for (const auto& card : levelItems) {
        if (placeCard(*card, card->id - current) && !card->select(card->id == current)) {
            missingThumbs.insert(card->thumbName());
        }
    }
    showArrows(current > 1, current < GameConfig::LEVELS_COUNT);
    if (missingThumbs.empty()) return;

    // Keeps the player from starting another move, and with it another load, until
    // onThumbsLoaded().
    setTouchable(false);
    for (const std::string& name : missingThumbs) {
        assets.enqueue(GameConfig::artPath("garage_gui/thumbs/" + name + ".jpg"));
    }
    assets.load({this, &NavigatorGUIRendo::onThumbsLoaded});
}

void NavigatorGUIRendo::onThumbsLoaded() {
    for (const auto& card : levelItems) {
        if (card->visible()) card->showThumb();
    }
    setTouchable(true);
}

void NavigatorGUIRendo::onStep(int step) {
    showItem(current + step);
    // Uses current and not current + step, as showItem() has clamped it to a level that exists.
    chooseIfActive(current);
}

void NavigatorGUIRendo::onLevelItemTouch(int id) {
    chooseIfActive(id);
    if (id != current) showItem(id);
}

void NavigatorGUIRendo::chooseIfActive(int id) {
    if (levelItems[id - 1]->active()) selectSignal.dispatch(id);
}
