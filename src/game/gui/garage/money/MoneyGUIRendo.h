#pragma once

#include <span>

#include "engine/display/Sprite.h"
#include "game/data/vo/InAppVO.h"

class AssetManager;

/// The modal window of currency offers, a page for each currency. Its origin is the stage's centre.
class MoneyGUIRendo : public Sprite {
public:
    explicit MoneyGUIRendo(const AssetManager& assets);

    void showAddBucksScreen() { show(bucks, diamonds); }
    void showAddDiamondsScreen() { show(diamonds, bucks); }

    Signal<const InAppVO&> buySignal;
    Signal<> closeSignal;

private:
    struct Page {
        std::span<const InAppVO> offers;
        std::shared_ptr<Sprite> tab;
        std::shared_ptr<Sprite> tiles;  // null until first shown
    };

    std::shared_ptr<Sprite> addTab(int position, const std::string& name, const std::string& icon);
    void buildTiles(Page& page);
    void show(Page& page, Page& other);

    const AssetManager& assets;
    Page bucks;
    Page diamonds;
};
