#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/Backend.h"
#include "signals/Signal.h"

class Juggler;
class Renderer;
class Sprite;
class Stage;

/// The running program: takes input from a backend, and turns the frame loop. There is one at most.
class App {
public:
    static App& instance();

    explicit App(Backend& backend);
    ~App();

    /// Turns frames until the platform asks to quit.
    void run();

    /// Waits for one frame and runs it: input, timers, loads, the stage, sound, and the picture.
    void frame();

    /// Draws the stage and the overlay, without presenting them.
    void draw();

    /// The half of `draw` that needs no graphics context: filling the renderer's lists.
    void collect();

    Backend& backend() { return platform; }
    Stage& stage() { return *theStage; }
    Renderer& renderer() { return *theRenderer; }
    double frameRate() const;
    bool active() const { return isActive; }

    /// Counts the frames begun so far.
    std::uint64_t frameNumber() const { return frameCount; }

    /// Shown above the stage, in screen pixels.
    Sprite& overlay() { return *theOverlay; }

    /// Runs with real time while the app is active. `Timer` is the easy way to use it.
    Juggler& timers() { return *theTimers; }

    /// Opens an http, https or market address in the system; refuses any other.
    bool openUrl(const std::string& url);

    Signal<> activateSignal;
    Signal<> deactivateSignal;
    Signal<> resizeSignal;

    /// Sent before the stage hears of a key.
    Signal<KeyInput&> keyDownSignal;

    /// Sent before the stage's frame: where work done on other threads is handed over.
    Signal<> betweenFramesSignal;

private:
    void handle(const TouchInput& touch);
    void handle(KeyInput key);
    void handle(AppEvent event);

    Backend& platform;
    std::unique_ptr<Renderer> theRenderer;
    std::unique_ptr<Juggler> theTimers;
    std::shared_ptr<Stage> theStage;
    std::shared_ptr<Sprite> theOverlay;
    double lastFrameTime = 0;
    std::uint64_t frameCount = 0;
    bool isActive = true;
    bool quitting = false;
};
