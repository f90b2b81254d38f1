/*
 * Loads two shared asset groups on demand and draws the window frame. Both load functions work
 * alike: the first call makes the manager, fills its queue and starts it, a call during loading
 * only hands over another callback, and a call after that is answered at once. A manager pointer
 * set to null makes the next call start from the beginning.
 */
#include "game/gui/GUIAssets.h"

#include "engine/assets/AssetManager.h"
#include "game/GameConfig.h"
#include "game/assets/SfxAssetsParser.h"
#include "game/gui/Widgets.h"
#include "game/sounds/MenuSounds.h"

void GUIAssets::loadGarage(Callback<> onLoaded) {
    if (!assetManager) {
        assetManager = std::make_shared<AssetManager>(GameConfig::scaleFactor);
        for (const char* name : {"garage_bg.png", "garage_gui.png", "garage_gui.xml",
                                 "skeleton.xml", "texture.png", "texture.xml"}) {
            assetManager->enqueue(GameConfig::artPath("garage_gui/") + name);
        }
        assetManager->enqueue(GameConfig::artPath("gui"));
        assetManager->enqueue("data/cars.xml");
        assetManager->enqueue("data/missions_text.xml");
        // The menu sounds join the queue only while MenuSounds is not set up, so a later reload of
        // the garage skips them.
        if (!MenuSounds::instance().inited) SfxAssetsParser::enqueueMenuSfx(*assetManager);
    } else if (!assetManager->isLoading()) {
        // A manager that exists and is not loading counts as complete.
        return onLoaded();
    }
    assetManager->load(std::move(onLoaded));
}

void GUIAssets::loadDailyRoulette(Callback<> onLoaded) {
    if (!assetDailyRoulette) {
        assetDailyRoulette = std::make_shared<AssetManager>(GameConfig::scaleFactor);
        for (const char* path :
             {"roulette_gui", "gui/gui_line.png", "gui/gui_tile.png", "gui/v_line.png"}) {
            assetDailyRoulette->enqueue(GameConfig::artPath(path));
        }
    } else if (!assetDailyRoulette->isLoading()) {
        return onLoaded();
    }
    assetDailyRoulette->load(std::move(onLoaded));
}

// The parts are painted in order, later ones over earlier ones: background, bands, side strips,
// rules and finally the rim. Without a background the middle is left unpainted.
void GUIAssets::drawWindow(Graphics& graphics, double w, double h, double top, double bottom,
                           const TexturePtr& tile, const TexturePtr& line, const TexturePtr& side,
                           std::optional<Color> background) {
    if (background) DisplayFactory::drawRect(graphics, w, h, *background);
    DisplayFactory::drawRect(graphics, w, top, tile);
    DisplayFactory::drawRect(graphics, w, bottom, tile, {}, 0, 0, h - bottom);

    // The strips fill the height between the bands: with h 400, top 60 and bottom 40 they are 300
    // high and start at y 60.
    const double inside = h - top - bottom;
    DisplayFactory::drawRect(graphics, side->width(), inside, side, {}, 0, 0, top);
    // Mirrored about the window's middle, so that it fits whatever the width.
    graphics.beginTextureFill(side, Matrix::translation(w, 0) * Matrix::scaling(-1, 1));
    graphics.drawRect(w - side->width(), top, side->width(), inside);
    graphics.endFill();

    Widgets::drawRule(graphics, line, {0, top}, {w, top});
    Widgets::drawRule(graphics, line, {w, h - bottom}, {0, h - bottom});
    Widgets::drawRim(graphics, {0, 0, w, h});
}
