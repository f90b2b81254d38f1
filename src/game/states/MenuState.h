#pragma once

#include <memory>

#include "game/states/IState.h"
#include "signals/Signal.h"

class AssetManager;
class IMenuGUI;
class Sprite;

/// The main menu, with an asset group of its own for the length of a visit.
class MenuState : public IState, public Trackable {
public:
    explicit MenuState(Sprite& container);
    ~MenuState() override;

    void start() override;
    void stop() override;
    void release() override;

    Signal<> playSignal;

private:
    void onLoaded();
    void showGUI();
    void processPlay();

    Sprite& container;
    std::unique_ptr<AssetManager> assetManager;
    std::shared_ptr<IMenuGUI> gui;
};
