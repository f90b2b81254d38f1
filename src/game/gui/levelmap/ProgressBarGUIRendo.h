#pragma once

#include "engine/display/Sprite.h"

class AssetManager;
class Image;

/// A row of points, one for each level and lit as far as the player has come, with a marker on the
/// chosen one. Its origin is the left end of the row.
class ProgressBarGUIRendo : public Sprite {
public:
    static constexpr double WIDTH = 576;

    explicit ProgressBarGUIRendo(const AssetManager& assets);

    void update(int levelId);

private:
    std::shared_ptr<Image> player;
};
