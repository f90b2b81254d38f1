#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/App.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/display/Stage.h"

class TextField;

/// The engine on the headless backend, with the eyes and fingers of a player. It starts with an
/// empty stage, fitted to the screen as the game fits it. Positions are in stage units.
class Simulator {
public:
    struct Options {
        ScreenSize size{1280, 720};
        std::uint64_t seed = 1;
        std::string appFolder;   ///< Empty: "app" beside the executable.
        std::string saveFolder;  ///< Empty: saves stay in memory.
    };

    Simulator() : Simulator(Options{}) {}
    explicit Simulator(const Options& options);

    /// The folder "app" beside the running executable, where the build bakes the content.
    static std::string bakedAppFolder();

    HeadlessBackend backend;
    App app;

    Stage& stage() { return app.stage(); }

    void frames(int count);
    void wait(double seconds);
    /// Moves the date on, as a player who comes back later finds it.
    void passDays(double days) { backend.startDate += days * SECONDS_A_DAY; }

    /// Runs frames until the condition holds; false if it does not within the time.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 10);

    /// These arrive with the next frame.
    void touch(TouchPhase phase, Vec2 position, int finger = 0);
    void key(int code, bool down) { backend.inject(KeyInput{code, down}); }

    /// These run the frames that they take. A tap on an object lands on its middle, and so on
    /// whatever covers it. A tap on a name that `find` does not know throws.
    void tap(Vec2 position);
    void tap(const DisplayObject& object) { tap(object.globalBounds().center()); }
    void tap(std::string_view name);
    void swipe(Vec2 from, Vec2 to, double seconds = 0.2);

    /// Every object that is on the stage and visible, from the back to the front.
    std::vector<DisplayObject*> shown();

    /// The frontmost shown object of that name or type, or text field holding that text; or null.
    DisplayObject* find(std::string_view name);
    TextField* findText(std::string_view part);
    template <class T>
    T* find() {
        T* found = nullptr;
        for (DisplayObject* object : shown()) {
            if (auto* match = dynamic_cast<T*>(object)) found = match;
        }
        return found;
    }

    /// Whether a tap on the object's middle would reach it.
    bool reachable(const DisplayObject& object);

    Bitmap screenshot();
    void saveScreenshot(const std::string& pngPath);

private:
    static constexpr double SECONDS_A_DAY = 86400;
};
