/*
 * Runs start-up as a chain of callbacks: the font loads first, then the cover is prepared, and
 * then the GameManager takes over from the start picture. The manager is built last because it
 * enters the menu at once. dispose() takes the parts down in reverse.
 */
#include "game/GameRoot.h"

#include <cmath>

#include "engine/assets/AssetManager.h"
#include "engine/display/Stage.h"
#include "game/GameConfig.h"
#include "game/GameManager.h"
#include "game/Main.h"
#include "game/assets/AssetsData.h"
#include "game/gui/GUIPreloader.h"
#include "utils/input/KeyState.h"
#include "utils/rendo/DisplayFactory.h"

GameRoot::GameRoot() = default;
GameRoot::~GameRoot() = default;

void GameRoot::start() {
    Stage& stage = Stage::instance();
    stage.setColor(0x000000);
    // The texture limit is in pixels and text is sized in stage units: at a scale of 2, 2048
    // becomes 1024.
    DisplayFactory::MAX_TF_SIZE =
        std::floor(GameConfig::MAX_TEXTURE_SIZE / stage.contentScaleFactor());
    gameContainer = add<Sprite>();

    assetManager = std::make_unique<AssetManager>(GameConfig::scaleFactor);
    for (const char* extension : {".png", ".fnt"}) {
        assetManager->enqueue(
            GameConfig::artPath("fonts/" + AssetsData::DEFAULT_FONT_NAME + extension));
    }
    assetManager->load({this, &GameRoot::onFontLoaded});
}

void GameRoot::dispose() {
    // The manager goes first, since its states were built on `gameContainer`.
    gameManager.reset();
    assetManager.reset();
    Sprite::dispose();
}

void GameRoot::onFontLoaded() {
    GUIPreloader& cover = GUIPreloader::instance();
    // Connected before init(), so a signal sent during that call is not missed.
    cover.readySignal.add({this, &GameRoot::onCoverReady});
    cover.init();
}

void GameRoot::onCoverReady() {
    discard(Main::loader);
    GUIPreloader& cover = GUIPreloader::instance();
    // Keeps a later ready signal from building a second manager.
    cover.readySignal.removeAll();
    cover.show(false);
    KeyState::activate(Stage::instance());
    gameManager = std::make_unique<GameManager>(*gameContainer, Stage::instance());
}
