#pragma once

#include "engine/display/Shape.h"
#include "interfaces/IActivatable.h"
#include "interfaces/IReseted.h"

struct LandscapeRecord;

/// A textured polygon behind or in front of the track. One that a toggle hides is a secret.
class LandscapeShape : public Shape, public IActivatable, public IReseted {
public:
    /// How many shapes of depth 0 lie at the bottom of the landscape layer.
    static inline int layer0len = 0;

    /// Draws the shape, puts it at its depth and registers it.
    void create(const LandscapeRecord& record);

    void activate() override;
    void deactivate() override {}
    void reset() override { setVisible(true); }
    void dispose() override { Shape::dispose(); }

    int id = -1;
};
