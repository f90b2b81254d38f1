/*
 * Turns stats into bar lengths and makes the bar images, which callers then stretch to that
 * length.
 */
#include "game/gui/garage/StatBar.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/data/Amounts.h"

namespace StatBar {

int length(double stat, double full) {
    // A stat of 40 on a bar of 165 gives 66.
    return Amounts::rounded(full * stat / 100);
}

std::shared_ptr<Image> add(Sprite& parent, const AssetManager& assets, const std::string& texture,
                           Vec2 start) {
    // Stretched whole, the picture would fade out into the atlas's empty margin.
    const TexturePtr whole = assets.requireTexture(texture);
    // Only the middle two units are used: a texture 40 wide is cut from 19 to 21.
    auto bar = parent.add<Image>(
        std::make_shared<Texture>(*whole, Rect{whole->width() / 2 - 1, 0, 2, whole->height()}));
    bar->setName(texture);
    bar->setPosition(start.x, start.y - whole->height() / 2);
    return bar;
}

}  // namespace StatBar
