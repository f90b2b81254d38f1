#pragma once

#include <string>

#include "engine/display/Sprite.h"

class AssetManager;
class TextField;
struct LevelMissionsVO;

/// The card of one level, centred on its origin. It stays an empty frame until it is first shown.
class LevelMapItemGUIRendo : public Sprite {
public:
    static constexpr double WIDTH = 332;
    static constexpr double HEIGHT = 314;

    /// The group must outlive the card.
    LevelMapItemGUIRendo(int id, const AssetManager& assets);

    /// Prepares the card for the middle or for a side, and tells whether it has its picture.
    bool select(bool middle);

    /// The name of the level's picture, which is known once the card has been selected.
    std::string thumbName() const;
    /// Does nothing until the group has that picture.
    void showThumb();

    /// Whether the level can be chosen: it is neither locked nor a bonus level that waits.
    bool active() const { return isActive; }

    const int id;

private:
    void create();
    void showMissions(const LevelMissionsVO& level);
    void showBestPlace(int place);
    void startWait(double seconds);
    void onEnterFrame(double seconds);

    const AssetManager& assets;
    int themeId = 0;
    bool isActive;
    bool loaded = false;
    bool hasThumb = false;
    double timer = 0;  // seconds that a bonus level still waits
    std::shared_ptr<Sprite> thumbLayer;
    std::shared_ptr<Sprite> missions;
    std::shared_ptr<TextField> timer_tf;
};
