#pragma once

#include <memory>

#include "game/race/creator/LevelRecords.h"
#include "interfaces/IReseted.h"
#include "signals/Trackable.h"

class BombItem;

/// A spot where the level lays a bomb that only the player sets off.
class BombObject : public Trackable, public IReseted {
public:
    /// Also registers it and lays the bomb.
    void create(const BombRecord& obj);

    void reset() override;
    void dispose() override { release(); }

private:
    void release();

    BombRecord place;
    std::shared_ptr<BombItem> bomb;
};
