#pragma once

#include <memory>

#include "interfaces/IActivatable.h"
#include "interfaces/IReseted.h"

struct CameraZoneRecord;

/// A box of the level that the camera frames once a toggle has switched it on.
class CameraZone : public IActivatable,
                   public IReseted,
                   public std::enable_shared_from_this<CameraZone> {
public:
    /// Along which axis the camera follows the car.
    enum class Move { STATIC, HOR, VER };

    static inline CameraZone* current = nullptr;
    static inline bool focusedOnPoint = false;  ///< The camera holds still, as after the finish.

    /// Fits the zone to the stage and registers it.
    void create(const CameraZoneRecord& record);

    void activate() override;
    void deactivate() override;
    void reset() override { current = nullptr; }
    void dispose() override { current = nullptr; }

    double x = 0;
    double y = 0;
    double scale = 1;
    Move move = Move::STATIC;
    double minMove = 0;
    double maxMove = 0;
    int id = 0;
};
