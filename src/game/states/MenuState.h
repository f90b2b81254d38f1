#pragma once

#include "game/gui/GUIPreloader.h"
#include "game/states/IState.h"
#include "signals/Signal.h"

/// SCAFFOLD: to be replaced by the real screen.
class MenuState : public IState, public Trackable {
public:
    explicit MenuState(Sprite&) {}

    void start() override { GUIPreloader::instance().hide(); }
    void stop() override {}
    void release() override {}

    Signal<> playSignal;
};
