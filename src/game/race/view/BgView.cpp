#include "game/race/view/BgView.h"

#include <algorithm>
#include <array>

#include "engine/display/Image.h"
#include "engine/formats/ContentError.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/gfx/data/GFXStorage.h"

namespace {

constexpr double ART_SCALE = 2;
constexpr double FAR_PARALLAX = 0.2;
constexpr double NEAR_PARALLAX = 0.4;

// The themes whose far strip takes three pictures: the night and the day city, and the ice.
constexpr std::array WIDE_FAR_STRIP_THEMES{1, 2, 6};
constexpr int STRIP_PICTURES = 2;

/// A layer picture of the theme's own folder, which every theme must hold.
TexturePtr layerPicture(const std::string& name) {
    if (TexturePtr texture = GFXStorage::findTexture(name)) return texture;
    const std::string folder = "theme" + std::to_string(GFXStorage::themeId);
    throw ContentError(GameConfig::artPath(folder + "/" + name + ".png"),
                       "is missing, and the race's background needs it");
}

}  // namespace

void BgView::setup() {
    setTouchable(false);
    add<Image>(layerPicture("layer0"))->setScale(ART_SCALE);
    const bool wide = std::ranges::count(WIDE_FAR_STRIP_THEMES, GameData::themeId) > 0;
    layer1 = addStrip("layer1", wide ? STRIP_PICTURES + 1 : STRIP_PICTURES);
    layer2 = addStrip("layer2", STRIP_PICTURES);
}

BgView::Strip BgView::addStrip(const std::string& name, int count) {
    const TexturePtr texture = layerPicture(name);
    const double top = -GFXStorage::pivotOf(name).value_or(Vec2{}).y / ART_SCALE;
    const auto strip = add<Sprite>();
    strip->setScale(ART_SCALE);
    for (int i = 0; i < count; ++i) {
        const auto image = strip->add<Image>(texture);
        // Neighbours overlap by a unit, so that no seam opens between them.
        image->setPosition(i * (texture->width() - 1), top);
    }
    return {strip, ART_SCALE * texture->width()};
}

void BgView::update(double viewX, double /*viewY*/) {
    layer1.scrollTo(-FAR_PARALLAX * viewX);
    layer2.scrollTo(-NEAR_PARALLAX * viewX);
}

void BgView::dispose() {
    const auto self = keepAlive();
    removeFromParent();
    Sprite::dispose();
}
