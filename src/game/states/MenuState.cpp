/*
 * Loads the menu's own asset group behind the preloader, shows the menu once loading is done, and
 * passes a press of play on through `playSignal`. The assets live from `start` to `stop`.
 */
#include "game/states/MenuState.h"

#include "engine/assets/AssetManager.h"
#include "extentions/ExtentionManager.h"
#include "game/GameConfig.h"
#include "game/assets/SfxAssetsParser.h"
#include "game/gui/GUIPreloader.h"
#include "game/gui/menu/MenuGUIRendo.h"
#include "game/sounds/MenuSounds.h"

MenuState::MenuState(Sprite& theContainer) : container(theContainer) {}

MenuState::~MenuState() = default;

void MenuState::start() {
    GUIPreloader::instance().show(false);
    assetManager = std::make_unique<AssetManager>(GameConfig::scaleFactor);
    for (const char* path : {"menu", "gui/gui_tile.png", "gui/gui_line.png"}) {
        assetManager->enqueue(GameConfig::artPath(path));
    }
    // The sound bank can stay initialised between visits, and then its files need not be loaded
    // again.
    if (!MenuSounds::instance().inited) SfxAssetsParser::enqueueMenuSfx(*assetManager);
    assetManager->load({this, &MenuState::onLoaded});
}

void MenuState::onLoaded() {
    MenuSounds::instance().init(*assetManager);
    showGUI();
    GUIPreloader::instance().hide();
}

void MenuState::showGUI() {
    gui = std::make_shared<MenuGUIRendo>(*assetManager);
    gui->setParent(container);
    gui->setPlayCallback({this, &MenuState::processPlay});
    ExtentionManager::initGamesExtentions();
}

void MenuState::processPlay() {
    MenuSounds::instance().playSnd("button");
    playSignal.notify();
}

void MenuState::stop() {
    // The view goes before the assets it was built from. It is still null if the visit ends during
    // loading.
    if (const auto old = std::exchange(gui, nullptr)) old->dispose();
    assetManager = nullptr;
}

void MenuState::release() {
    playSignal.removeAll();
}
