#pragma once

#include "engine/display/Sprite.h"
#include "game/assets/GradientTextures.h"

class AssetManager;
struct InAppVO;

/// A framed picture of some currency with a caption along its foot, from its top left corner.
class OfferTile : public Sprite {
public:
    static constexpr double WIDTH = 152;
    static constexpr double HEIGHT = 162;
    static constexpr Rect CAPTION{5, 124, WIDTH - 10, 33};

    /// With an empty caption.
    OfferTile(const AssetManager& assets, const GradientTextures::FrameColors& frame,
              const std::string& picture);

    /// The offer at `position` of its list, with what it costs.
    OfferTile(const AssetManager& assets, const InAppVO& offer, int position);

    /// A white text in the regular face.
    void addCaption(const Rect& box, std::string_view text, double size, bool centred);
};
