#pragma once

#include <span>

#include "engine/physics/Body.h"
#include "game/race/creator/LevelRecords.h"

class IRaceView;

/// Builds what stands still in a level: ground paths, landscape shapes and decor.
class SceneryBuilder {
public:
    SceneryBuilder(physics::Space& space, IRaceView& view);

    void createGroundPather(const GroundRecord& record);
    void createLandscapeShape(const LandscapeRecord& record);
    void createDecor(const DecorRecord& record);

private:
    physics::BodyPtr createGroundBody(const GroundRecord& record);
    void addGroundShape(physics::Body& body, const GroundRecord& record, std::span<const Vec2> run,
                        double firstEdge, double lastEdge);

    physics::Space& space;
    IRaceView& view;

    // How many "dec_" pictures lie at the bottom of the landscape and of the front-decor layer.
    int groundCount = 0;
    int commonFrontCount = 0;

    std::vector<Vec2> outline;  // scratch
};
