#pragma once

#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "signals/Callback.h"

class AssetManager;
class Graphics;

/// The asset groups that several screens share, and the frame of their windows.
class GUIAssets {
public:
    /// The garage's and the level map's; null while neither is shown.
    static inline std::shared_ptr<AssetManager> assetManager;

    /// The daily prize's and the free boxes'; null until one of them needs it.
    static inline std::shared_ptr<AssetManager> assetDailyRoulette;

    /// These call back when their group is there, which may be at once. The garage's comes without
    /// the cars and the levels' pictures, and with the menu sounds unless their bank has them.
    static void loadGarage(Callback<> onLoaded);
    static void loadDailyRoulette(Callback<> onLoaded);
    static void clearDailyRoulette() { assetDailyRoulette = nullptr; }

    /// Draws a framed window from the origin: tiled bands above and below, and a strip at each
    /// side.
    static void drawWindow(Graphics& graphics, double w, double h, double top, double bottom,
                           const TexturePtr& tile, const TexturePtr& line, const TexturePtr& side,
                           std::optional<Color> background);
};
