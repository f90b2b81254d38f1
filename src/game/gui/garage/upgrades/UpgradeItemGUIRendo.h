#pragma once

#include <array>

#include "engine/display/Sprite.h"
#include "engine/render/Texture.h"

class AssetManager;
class Image;
class TextField;

/// One row of the upgrades panel: the car's stat as a line, followed by a point for each grade.
class UpgradeItemGUIRendo : public Sprite {
public:
    static constexpr double WIDTH = 233;
    static constexpr double HEIGHT = 64;
    /// The most grades that a row can show.
    static constexpr int MAX = 10;
    /// The line's length for a stat of 100.
    static constexpr double MAX_BASE_W = 140;

    UpgradeItemGUIRendo(int upgradeId, const AssetManager& assets, const TexturePtr& frame,
                        const TexturePtr& background);

    void update(int current, int max, const std::string& price, bool canBuy, double parrot);

    const int id;

private:
    std::shared_ptr<Image> line;
    std::array<std::shared_ptr<Image>, MAX> greyPoints;
    std::array<std::shared_ptr<Image>, MAX> filledPoints;
    std::shared_ptr<TextField> priceText;
    std::shared_ptr<Image> plus;
};
