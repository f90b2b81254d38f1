#pragma once

#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "game/gui/ingame/HudControls.h"
#include "game/gui/ingame/HudHints.h"
#include "game/gui/ingame/ResultsSequence.h"
#include "game/gui/ingame/booster/BoosterChoice.h"

class Car;
class HudMessage;
class LightsGUIRendo;
class Minimap;
class ObjectivesGUI;
class PauseGUIRendo;
class TextField;

/// The layer over a race: its controls, counters and messages, and the host of its hints and
/// windows. It is built for one level and its cars, and lasts through restarts. Its origin is the
/// centre of the stage.
class InGameGUI : public Sprite {
public:
    InGameGUI();

    /// Returns to the state of a race's start.
    void setup(bool lights, bool objectives);

    /// One race step.
    void update(double step);
    void setTimer(double levelTime);
    void updateCoins(int value);

    /// Shows or hides the pause window.
    void pause(bool value);
    void setCallbacks(Callback<> useItem) { controls.useItemCallback = std::move(useItem); }

    void showItem(int type);
    void showStunt(int type, int amount);
    void showItemHit(int type);

    void showHint(int hint) { hints.show(hint, boosters.panel); }
    bool hintOpen() const { return hints.isOpen(); }
    void markBooster();

    void updateLights(double time);
    void showBoostersSelect() { boosters.open(); }
    void hideBoosterSelect() { boosters.close(); }
    void showLevelComplete(bool roulette, int earnedMoney) { results.show(roulette, earnedMoney); }

    void dispose() override;

    Signal<> closeSignal;
    Signal<> restartSignal;

    /// With `stop`, which pauses where false toggles, and `show`: the pause window is to follow.
    Signal<bool, bool> pauseSignal;

    /// Called when the open hint is satisfied.
    Callback<> hintHideCallback;

private:
    void addCounters();
    void onGUISignal(WindowAction action);

    const Car& car;
    Juggler clock;  // race time
    HudControls controls{*this};
    HudHints hints{*this, controls};
    ingame::BoosterChoice boosters{*this, hints, pauseSignal};
    ResultsSequence results{*this, clock};

    std::shared_ptr<HudMessage> itemMessage;
    std::shared_ptr<HudMessage> hitMessage;
    std::shared_ptr<HudMessage> stuntMessage;
    std::shared_ptr<Minimap> minimap;
    std::shared_ptr<TextField> coinsText;
    std::shared_ptr<TextField> timerText;
    std::shared_ptr<LightsGUIRendo> startLights;
    std::shared_ptr<ObjectivesGUI> objectivesPanel;
    std::shared_ptr<PauseGUIRendo> pauseWindow;

    std::string timerLine;
    double objectivesTime = 0;
    bool paused = false;
};
