#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "game/race/creator/LevelData.h"
#include "game/race/creator/StartPoints.h"
#include "signals/Signal.h"

class RecordBuilder;

/// Turns a level into the race world, a few records a frame so that the loading screen keeps
/// moving. On a restart it only resets what stands. One builder serves one `parse`.
class LevelCreator : public Trackable {
public:
    LevelCreator();
    ~LevelCreator() override;

    /// Starts the work, whose end is `completeSignal`. `carsData` must live until then.
    void parse(std::shared_ptr<const LevelData> obj, StartPoints& carsData);

    Signal<> completeSignal;

private:
    /// Records a frame by layer; later layers go on as the last one.
    static constexpr std::array<int, 5> OBJ_PER_FRAME{1, 5, 5, 5, 5};

    bool enterLayer(std::size_t first);
    void step();
    void finish();

    std::shared_ptr<const LevelData> level;
    std::unique_ptr<RecordBuilder> builder;
    std::size_t layerPos = 0;
    std::size_t currentLayerPos = 0;
};
