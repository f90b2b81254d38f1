#pragma once

#include <memory>

#include "engine/app/Backend.h"
#include "signals/Trackable.h"

class App;
class Sprite;

/// The game's entry: shows the start picture, takes the screen, starts the stage with `GameRoot`,
/// and answers the app's own events.
class Main : public Trackable {
public:
    explicit Main(App& app);
    ~Main() override;

    /// Holds the start picture, until the loading cover is ready.
    static inline std::shared_ptr<Sprite> loader;

    /// Fits the virtual stage and the display quality to a screen, and sets the stage running.
    static void startStage(App& app, ScreenSize screen);

private:
    enum class State { Activate, Deactivate };

    ScreenSize usableScreen() const;
    void init();
    void onResize();
    void onActivate();
    void onDeactivate();

    App& app;
    ScreenSize fitted;
    State state = State::Activate;
};
