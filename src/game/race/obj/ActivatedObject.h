#pragma once

#include <memory>
#include <vector>

#include "game/race/creator/LevelRecords.h"
#include "interfaces/IActivatable.h"
#include "interfaces/IReseted.h"
#include "signals/Trackable.h"

class CoinObject;

/// Stands in for a coin, and borrows a real one while the player is in its zone. Dormant: the level
/// builder makes every coin directly.
class ActivatedObject : public Trackable, public IReseted, public IActivatable {
public:
    using Pool = std::vector<std::shared_ptr<CoinObject>>;

    void create(const CoinRecord& obj, Pool& pool);

    /// The coin was collected, so it stays away for the rest of the race.
    void useCallback() { enabled = false; }

    void activate() override;
    void deactivate() override;
    void reset() override { enabled = true; }
    void dispose() override;

private:
    bool enabled = false;
    Pool* pool = nullptr;
    std::shared_ptr<CoinObject> object;
    CoinRecord params;
};
