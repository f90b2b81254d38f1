/*
 * Cuts a picture into the named regions that its XML description lists, each a Texture made from
 * the picture's own with a region, a frame and a pivot. The constructor checks the regions and
 * fills the map, and lookups then only read it.
 */
#include "engine/assets/TextureAtlas.h"

#include "engine/formats/ContentError.h"
#include "engine/formats/Xml.h"

TextureAtlas::TextureAtlas(const Texture& texture, const XmlElement& description,
                           const std::string& fileName) {
    constexpr double ROUNDING = 0.01;  // units by which a region may overrun the picture
    const Rect whole = texture.area().inflated(ROUNDING);
    for (const XmlElement* entry : description.childrenNamed("SubTexture")) {
        // Turns a length in pixels into stage units: with a scale of 2, "10" gives 5. An absent
        // attribute counts as 0.
        const auto units = [&](const char* name) {
            constexpr double FAR = 1e5;
            return std::clamp(entry->number(name).value_or(0), -FAR, FAR) / texture.scale();
        };
        const Rect region{units("x"), units("y"), units("width"), units("height")};
        const auto name = entry->attribute("name");
        if (!name) throw ContentError(fileName, "a region has no name");
        // Two opposite corners are enough to place the whole rectangle within the picture.
        if (region.empty() || !whole.contains({region.x, region.y}) ||
            !whole.contains({region.right(), region.bottom()})) {
            throw ContentError(fileName, "the region " + *name + " is not within the picture");
        }
        const Rect frame{units("frameX"), units("frameY"), units("frameWidth"),
                         units("frameHeight")};
        // When a name comes twice, the later region replaces the earlier.
        regions[*name] = std::make_shared<Texture>(texture, region, frame,
                                                   Vec2{units("pivotX"), units("pivotY")});
    }
}

TexturePtr TextureAtlas::getTexture(const std::string& name) const {
    const auto found = regions.find(name);
    return found == regions.end() ? nullptr : found->second;
}
