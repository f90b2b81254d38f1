#pragma once

#include <memory>
#include <optional>

#include "engine/display/Tween.h"
#include "game/race/RaceLoop.h"
#include "game/race/RaceSettings.h"
#include "game/states/IState.h"
#include "game/states/race/EngineSound.h"
#include "game/states/race/RaceResults.h"
#include "signals/Signal.h"

class InGameGUI;
class PlayerCar;
class Sprite;

/// Runs the race that the pre-race has built: one fixed step a frame, from the countdown to the
/// results. A restart keeps the world and the HUD; a close tears them down.
class RaceState : public IState, public Trackable {
public:
    explicit RaceState(Sprite& container) : container(container) {}

    void start() override;
    void stop() override;
    void release() override {}

    /// Frees the level, the cars' bodies and views, the pools and the race's art.
    static void clearWorld();

    bool paused() const { return _paused; }
    void setPaused(bool value);

    /// Seconds from the end of the countdown, until the finish.
    double time() const { return loop.time(); }

    /// With true to run the same race again, with false to leave it.
    Signal<bool> closeSignal;

private:
    static constexpr int NO_HINT = -1;

    void connectWorld();
    void prepareMissions();
    void setUpHud();

    void onFrame(double seconds);
    void advance(double step);
    void countDown(double step);
    void onClock(double raceTime);
    void applyBoosters();

    void onCoinPaid();
    void onItemHit(int itemId);
    void onUseItem();
    void onHint(int hint);
    void showHint(int hint);
    void onHintOff();
    void onPause(bool stop, bool show);
    void onFinish();
    void onRestart();
    void onClose();
    void onKeyDown(int key);

    Sprite& container;
    RaceSettings raceSettings;
    PlayerCar* car = nullptr;
    std::shared_ptr<InGameGUI> inGameGUI;
    std::optional<EngineSound> engine;
    RaceLoop loop;
    RaceResults results;
    Tween resultsDelay;
    Tween closeDelay;

    double themeSfxTime = 0;
    int waitHint = NO_HINT;  // held until the countdown ends
    bool skipHint = false;
    bool finished = false;
    bool closing = false;
    bool _paused = false;
};
