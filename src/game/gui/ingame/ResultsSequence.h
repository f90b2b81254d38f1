#pragma once

#include <memory>

#include "game/gui/ingame/WindowAction.h"
#include "signals/Signal.h"

class Juggler;
class LevelCompleteGUI;
class RouletteGUIRnedo;
class Sprite;

/// What follows a finish on the HUD: the level-complete window, the free boxes above it if they
/// were won, then the leaderboard and the prize rows, one after another.
class ResultsSequence : public Trackable {
public:
    ResultsSequence(Sprite& layer, Juggler& clock) : layer(layer), clock(clock) {}

    void show(bool roulette, int earnedMoney);
    void close();

    Signal<WindowAction> signal;

private:
    void onBoxesClosed();
    void startRows();
    void scheduleRow(std::size_t row);

    Sprite& layer;
    Juggler& clock;
    std::shared_ptr<LevelCompleteGUI> window;
    std::shared_ptr<RouletteGUIRnedo> boxes;
};
