#pragma once

#include <map>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/physics/Body.h"
#include "game/race/creator/LevelRecords.h"
#include "interfaces/IUpdated.h"

class MovieClip;

/// A crate of TNT or a burning barrel. The player sets it off by touching it, and those that it
/// overlaps follow, each after its own delay.
class TntObject : public Sprite, public IUpdated {
public:
    /// The most crates in one group of this level: so many explosions are made ahead.
    static inline int maxGroupLen = 0;

    /// Also puts the body into the space.
    void create(const TntRecord& obj, physics::Space& space);

    void update(double time) override;
    void reset() override;
    void dispose() override;

private:
    static inline int currentGroupId = 0;
    static inline std::map<int, int> groupsLength;

    void createPicture(const TntRecord& obj);
    void joinGroup();
    void react(bool delayed);
    void explode();

    physics::BodyPtr body;
    std::shared_ptr<MovieClip> fire;
    double delayBase = 0;
    double delay = 0;
    bool active = false;  // counting down
    bool exploded = false;
    std::vector<physics::BodyPtr> links;
};
