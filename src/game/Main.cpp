/*
 * Brings the app from the start picture to a running stage and then follows its events. The
 * constructor shows the picture and asks for the whole screen; init() runs once the size is
 * settled, starts the stage and connects the event handlers. The size fitted then is kept, and
 * later resizes only scale the viewport. Activation and deactivation start and stop the stage and
 * sounds in pairs.
 */
#include "game/Main.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/app/Log.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "game/GameConfig.h"
#include "game/GameRoot.h"
#include "game/assets/AssetsData.h"
#include "game/sounds/MenuSounds.h"
#include "game/sounds/RaceSounds.h"

namespace {

// Relative to the loader's origin, which centreOn() puts in the middle of the screen.
constexpr Vec2 START_PICTURE_CORNER{-192, -132};

void centreOn(DisplayObject& object, ScreenSize screen) {
    object.setPosition(screen.width / 2.0, screen.height / 2.0);
}

}  // namespace

Main::Main(App& runningApp) : app(runningApp) {
    Backend& platform = app.backend();
    loader = app.overlay().add<Sprite>();
    loader->add<Image>(AssetsData::LoaderBMP())->setPosition(START_PICTURE_CORNER);
    centreOn(*loader, platform.screenSize());
    GameConfig::isIphone4 = true;

    const bool immersive = platform.enterImmersiveMode().has_value();
    platform.setFullScreen(!immersive);
    // Immersive mode changes the usable size, so the stage waits for one resize signal. Without
    // that mode init() runs at once.
    if (immersive) {
        app.resizeSignal.addOnce({this, &Main::init});
    } else {
        init();
    }
}

Main::~Main() {
    discard(loader);
}

void Main::startStage(App& app, ScreenSize screen) {
    GameConfig::fitScreen(screen.width, screen.height);
    GameConfig::frameTime = 1 / app.frameRate();
    AssetsData::registerFonts();
    Stage& stage = app.stage();
    stage.setSize(GameConfig::GAME_W, GameConfig::GAME_H);
    stage.setViewport({0, 0, double(screen.width), double(screen.height)});
    stage.start();
}

ScreenSize Main::usableScreen() const {
    return app.backend().enterImmersiveMode().value_or(app.backend().screenSize());
}

void Main::init() {
    // The screen's size may have changed since the constructor placed the picture.
    centreOn(*loader, app.backend().screenSize());
    // Kept as the reference shape for onResize().
    fitted = usableScreen();
    startStage(app, fitted);
    app.stage().add<GameRoot>()->start();
    app.backend().keepAwake();

    app.activateSignal.add({this, &Main::onActivate});
    app.deactivateSignal.add({this, &Main::onDeactivate});
    app.resizeSignal.add({this, &Main::onResize});
    // The back key is marked as consumed; the |= keeps the mark that another handler has set on
    // any other key.
    app.keyDownSignal.add([](KeyInput& key) { key.consumed |= key.code == KeyCode::BACK; });
}

// A desktop may move the window to another screen; the stage then keeps its shape between bars.
void Main::onResize() {
    const auto [width, height] = usableScreen();
    // A window without an area keeps the last viewport.
    if (width <= 0 || height <= 0) return;
    // The smaller ratio makes the whole stage fit. A stage fitted at 960 by 640 in a window of
    // 1920 by 1080 gets a scale of 1.6875, so it is 1620 by 1080 with bars of 150 at the sides.
    const double scale = std::min(double(width) / fitted.width, double(height) / fitted.height);
    const Vec2 size{fitted.width * scale, fitted.height * scale};
    app.stage().setViewport({(width - size.x) / 2, (height - size.y) / 2, size.x, size.y});
}

void Main::onActivate() {
    // A repeated signal does nothing, nor does an activation before the first deactivation, as the
    // state starts as Activate.
    if (std::exchange(state, State::Activate) == State::Activate) return;
    app.stage().start();
    // The stage already runs by now, so a failure in the sounds is logged and does not stop the
    // game.
    try {
        MenuSounds::instance().activate();
        RaceSounds::instance().activate();
        app.backend().enterImmersiveMode();
    } catch (const std::exception&) {
        Log::warn("Main::activate>>error in activate");
    }
}

void Main::onDeactivate() {
    if (std::exchange(state, State::Deactivate) == State::Deactivate) return;
    app.stage().stop();
    try {
        MenuSounds::instance().deactivate();
        RaceSounds::instance().deactivate();
    } catch (const std::exception&) {
        Log::warn("Main::deactivate>>error in dectivate");
    }
}
