#include "game/Main.h"

#include "engine/app/App.h"
#include "engine/display/Stage.h"
#include "game/GameConfig.h"
#include "game/assets/AssetsData.h"

void Main::startStage(App& app, ScreenSize screen) {
    GameConfig::fitScreen(screen.width, screen.height);
    GameConfig::frameTime = 1 / app.frameRate();
    AssetsData::registerFonts();
    Stage& stage = app.stage();
    stage.setSize(GameConfig::GAME_W, GameConfig::GAME_H);
    stage.setViewport({0, 0, double(screen.width), double(screen.height)});
    stage.start();
}

Main::~Main() = default;
