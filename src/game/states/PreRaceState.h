#pragma once

#include <memory>
#include <vector>

#include "game/data/car/CarParams.h"
#include "game/race/creator/StartPoints.h"
#include "game/states/IState.h"
#include "signals/Signal.h"

class AssetsParser;
class LevelCreator;
class Sprite;

/// Behind the loading screen, has a race's art loaded and its level and cars built, and then waits
/// for a tap. On a restart all but the tap is over within `start`.
class PreRaceState : public IState, public Trackable {
public:
    explicit PreRaceState(Sprite& container);
    ~PreRaceState() override;

    void start() override;
    void stop() override;
    void release() override {}

    Signal<> completeSignal;

private:
    void onParserComplete();
    void onLevelComplete();
    void onCarsComplete();
    void onTap();

    Sprite& container;
    std::vector<CarParams> botsParams;
    StartPoints carsData;
    std::shared_ptr<AssetsParser> parser;
    std::unique_ptr<LevelCreator> levelCreator;
};
