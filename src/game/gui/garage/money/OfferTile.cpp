/*
 * Draws a currency tile in two stages. The first constructor makes the frame, the picture and an
 * empty caption, and can be used alone for a tile that isn't an offer. The second delegates to it,
 * having chosen colours and picture from the offer, and then fills the caption with either a video
 * prompt or a price.
 */
#include "game/gui/garage/money/OfferTile.h"

#include "engine/assets/AssetManager.h"
#include "game/data/vo/InAppVO.h"
#include "game/gui/Widgets.h"

namespace {

constexpr double FRAME = 4;

bool isVideo(const InAppVO& offer) {
    return offer.priceType == InAppVO::PRICE_VIDEO;
}

// Diamond pictures are numbered by position, so the first is "d0". Of the bucks, only position 2
// has its own picture; positions 0 and 1 share "b0".
std::string pictureOf(const InAppVO& offer, int position) {
    if (offer.type == InAppVO::DIAMONDS) return "d" + std::to_string(position);
    return position == 2 ? "b2" : "b0";
}

}  // namespace

OfferTile::OfferTile(const AssetManager& assets, const GradientTextures::FrameColors& frame,
                     const std::string& picture) {
    Graphics& graphics = add<Shape>()->graphics();
    const Rect area{0, 0, WIDTH, HEIGHT};
    const Rect inside = area.inflated(-FRAME);
    Widgets::drawFrame(graphics, GradientTextures::frame(frame, HEIGHT),
                       GradientTextures::background(HEIGHT), area, FRAME);
    // The backing runs from the frame's inner edge at 4 down to the caption at 124, so it is 120
    // high.
    DisplayFactory::drawRect(graphics, inside.width, CAPTION.y - FRAME,
                             assets.requireTexture("gui_tile"), {}, 6, FRAME, FRAME);
    Widgets::drawRule(graphics, assets.requireTexture("gui_line"), {inside.x, CAPTION.y - 1},
                      {inside.right(), CAPTION.y - 1});
    Widgets::picture(*this, assets, picture, {WIDTH / 2, 68});
}

OfferTile::OfferTile(const AssetManager& assets, const InAppVO& offer, int position)
    : OfferTile(assets, isVideo(offer) ? GradientTextures::GREY : GradientTextures::GREEN,
                pictureOf(offer, position)) {
    setName("offer" + std::to_string(position));
    const Color color = isVideo(offer) ? 0xFFFFFF : AssetsData::FONT_GREEN_COLOR;
    const double size = AssetsData::DEFAULT_FONT_SIZE;
    const double middle = CAPTION.center().y;
    if (isVideo(offer)) {
        Widgets::picture(*this, assets, "free", {24, 24});
        Widgets::picture(*this, assets, "video", {22, middle + 1});
        // Starts to the right of the video icon and is 110 wide, ending at 148, the frame's inner
        // edge.
        addCaption({38, CAPTION.y, WIDTH - 42, CAPTION.height}, "watch video", size - 2, false);
    } else {
        // The price is right-aligned to end at 78 and the diamond is centred at 96, so they stay
        // together however long the price is.
        Widgets::picture(*this, assets, "d_price", {WIDTH / 2 + 20, middle + 1});
        Widgets::label(*this, {0, CAPTION.y, WIDTH / 2 + 2, CAPTION.height}, offer.price, size,
                       color, HAlign::Right);
    }
    // Only bucks have their amount written on the tile, such as "1000$".
    if (offer.type == InAppVO::BUCKS) {
        Widgets::label(*this, {0, FRAME, WIDTH, 30}, std::to_string(offer.amount) + "$", size,
                       color);
    }
}

void OfferTile::addCaption(const Rect& box, std::string_view text, double size, bool centred) {
    // The font is set on the finished label to replace the face it was made with.
    Widgets::label(*this, box, text, size, 0xFFFFFF, centred ? HAlign::Center : HAlign::Left)
        ->setFont(AssetsData::DEFAULT_TTF_REGULAR_FONT, size);
}
