/*
 * Owns the renderer, timers, stage and overlay, and turns the frame loop over a Backend. Each
 * frame waits, measures the time passed, handles all pending input, advances timers and then the
 * stage if the app is active, updates the mixer, and draws if the backend draws. Everything else
 * finds the App through the one pointer that the constructor sets and the destructor clears.
 */
#include "engine/app/App.h"

#include <algorithm>
#include <stdexcept>

#include "BuildSettings.h"
#include "engine/app/Log.h"
#include "engine/app/Memory.h"
#include "engine/app/Store.h"
#include "engine/audio/Mixer.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

namespace {

// After a stall, animations go on from where they were instead of leaping ahead.
constexpr double LONGEST_FRAME = 0.25;

App* current = nullptr;

}  // namespace

App& App::instance() {
    if (!current) throw std::logic_error("No App is running");
    return *current;
}

App::App(Backend& backend)
    : platform(backend),
      theRenderer(std::make_unique<Renderer>()),
      theTimers(std::make_unique<Juggler>()),
      theStage(std::make_shared<Stage>()),
      theOverlay(std::make_shared<Sprite>()),
      lastFrameTime(backend.runTimeSeconds()) {
    // A throw here leaves the first App in place, since the destructor does not run for a
    // half-built object.
    if (current) throw std::logic_error("An App is running already");
    current = this;
    Memory::returnLargeBlocksAtOnce();
}

App::~App() {
    // The pointer is cleared last, so App::instance() still works while the stage and overlay are
    // disposed.
    theStage->dispose();
    theOverlay->dispose();
    TexturePage::forgetAll();
    current = nullptr;
}

double App::frameRate() const {
    return BuildSettings::FRAME_RATE;
}

void App::run() {
    while (!quitting) frame();
    Store::flushAll();
}

void App::frame() {
    platform.waitForFrame(!isActive);
    ++frameCount;
    const double now = platform.runTimeSeconds();
    // Measured before input is polled, so the frame that activates the app passes 0. The clock is
    // noted on idle frames too: a pause of a minute adds nothing, and a stall of 2 s counts as
    // 0.25 s.
    const double passed = isActive ? std::min(now - lastFrameTime, LONGEST_FRAME) : 0;
    lastFrameTime = now;

    while (const auto input = platform.pollInput()) {
        std::visit([this](const auto& event) { handle(event); }, *input);
    }
    if (isActive) {
        theTimers->advanceTime(passed);
        betweenFramesSignal.notify();
        theStage->advanceTime(passed);
    }
    Mixer::instance().update();
    if (platform.draws()) {
        draw();
        platform.present();
    }
}

void App::collect() {
    const auto [width, height] = platform.screenSize();
    theRenderer->begin(width, height, theStage->color());
    const Rect screen = theRenderer->clip();
    // The stage is cut to its viewport; the full clip is put back for the overlay, which may cover
    // the margins.
    theRenderer->setClip(screen.intersected(theStage->viewport()));
    theStage->render(*theRenderer, {theStage->screenMatrix()});
    theRenderer->setClip(screen);
    theOverlay->render(*theRenderer, {});
}

void App::draw() {
    collect();
    theRenderer->submit();
}

bool App::openUrl(const std::string& url) {
    const bool allowed =
        url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://");
    if (allowed) {
        platform.openUrl(url);
    } else {
        Log::warn("App::openUrl>>not a web or store address");
    }
    return allowed;
}

void App::handle(const TouchInput& touch) {
    theStage->handleTouch(touch);
}

void App::handle(KeyInput key) {
    // Listeners get this function's own copy by reference, so setting `consumed` takes effect on
    // the next line. Releases skip the signal.
    if (key.down) keyDownSignal.dispatch(key);
    if (!key.consumed) theStage->handleKey(key);
}

void App::handle(AppEvent event) {
    switch (event) {
        case AppEvent::Activate:
            isActive = true;
            activateSignal.notify();
            break;
        case AppEvent::Deactivate:
            isActive = false;
            deactivateSignal.notify();
            // Flushed after the signal, so that what its listeners put in stores is written too.
            Store::flushAll();
            break;
        case AppEvent::Resize:
            resizeSignal.notify();
            break;
        case AppEvent::ContextLost:
            theRenderer->contextLost();
            break;
        case AppEvent::Quit:
            quitting = true;
            break;
    }
}
