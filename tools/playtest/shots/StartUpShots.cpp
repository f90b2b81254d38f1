/*
 * Photographs the screens of the start, then widgets that are put on the stage by hand. The first
 * two pictures are taken before boot, so they have to stay ahead of it. Each widget is discarded
 * after its picture to keep it out of the next one.
 */
#include "engine/assets/AssetManager.h"
#include "engine/formats/Xml.h"
#include "game/data/Missions.h"
#include "game/data/RouletteData.h"
#include "game/gui/AlertGUI.h"
#include "game/gui/GUIPreloader.h"
#include "game/gui/daily/DailyPrizeGUI.h"
#include "game/gui/mission/MissionGUIRendo.h"
#include "game/gui/roulette/RouletteGUIRnedo.h"
#include "game/gui/roulette/RouletteItemGUIRnedo.h"
#include "playtest/shots/Shots.h"

namespace {

void shootPrizes(Shots& game) {
    for (const int day : {1, 4}) {
        auto daily = game.stage().add<DailyPrizeGUI>(day);
        game.frames(3);
        game.take("daily-day-" + std::to_string(day));
        discard(daily);
    }
    auto boxes = game.stage().add<RouletteGUIRnedo>();
    Widgets::centreOnStage(*boxes);
    // The items are filled before show reads them.
    RouletteData::fillItems();
    boxes->show(RouletteData::items);
    game.take("free-boxes");
    game.tap(*game.find<RouletteItemGUIRnedo>());
    game.wait(1);
    game.take("free-boxes-opened");
    discard(boxes);
}

void shootWidgets(Shots& game) {
    // Belongs to this function alone, so the sheet and the alert built from it are discarded
    // before it goes out of scope.
    AssetManager assets(GameConfig::scaleFactor);
    for (const char* path : {"gui", "garage_gui/garage_gui.png", "garage_gui/garage_gui.xml"}) {
        assets.enqueue(GameConfig::artPath(path));
    }
    assets.enqueue("data/missions_text.xml");
    assets.load(nullptr);
    game.frames(2);
    // The mission texts are parsed before the first badge is built.
    Missions::parseTextsXML(assets.requireXml("missions_text"));

    auto sheet = game.stage().add<Sprite>();
    Widgets::centreOnStage(*sheet);
    Widgets::panel(*sheet, assets, {-280, -220, 560, 440}, 0, 0);
    for (int i = 0; i < 14; ++i) {
        // The first two missions pass true with numbers 1 and 2, the other twelve pass false with
        // numbers 1 to 12: i = 2 gives 1 and i = 13 gives 12.
        MissionVO mission(i < 2, i < 2 ? i + 1 : i - 1, 1500, 12);
        // Inactive at i = 0, 3, 6, 9 and 12, so both states appear in both columns.
        mission.active = i % 3 != 0;
        // Two columns and seven rows: i = 5 falls in row 2, at x 120 and y 2 * 60 - 180 = -60.
        const int row = i / 2;
        sheet->add<MissionGUIRendo>(assets, mission, 6)
            ->setPosition(i % 2 ? 120 : -120, row * 60 - 180);
    }
    game.take("mission-badges");
    discard(sheet);

    auto alert = AlertGUI::showAlert(&game.stage(), assets, "No video ad to watch");
    game.take("message-box");
    discard(alert);
}

}  // namespace

void shootStartUp(Shots& game) {
    game.take("start-picture");
    // The cover appears some time after the start picture, so the tour waits for it before
    // booting.
    game.waitUntil([] { return GUIPreloader::instance().active(); });
    game.take("cover");
    game.boot();
    GUIPreloader::instance().show(true, nullptr, 1);
    game.wait(0.6);
    game.take("cover-with-own-car");
    // Takes the cover away before the widgets are put on the stage.
    GUIPreloader::instance().hide(false);
    shootPrizes(game);
    shootWidgets(game);
}
