#pragma once

#include "engine/display/Sprite.h"

class AssetManager;
class Image;
struct MissionVO;

/// A mission's badge, centred on its origin: its icon, its sentence, and a check once it is won.
class MissionGUIRendo : public Sprite {
public:
    static constexpr double WIDTH = 200;
    static constexpr double HEIGHT = 48;

    MissionGUIRendo(const AssetManager& assets, const MissionVO& mission, int theme,
                    double width = WIDTH);

    /// Shows the check of a won mission with a pop.
    void animate();
    void hideChecker();

private:
    std::shared_ptr<Sprite> content;
    std::shared_ptr<Image> checker;
};
