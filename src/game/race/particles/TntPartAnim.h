#pragma once

#include "engine/display/MovieClip.h"
#include "game/gfx/data/GFXStorage.h"

/// One puff of smoke on the trail of an explosion's debris.
class TntPartAnim : public MovieClip {
public:
    TntPartAnim() : MovieClip(GFXStorage::getTextures("tnt_part_anim"), FPS) {
        setPivot(GFXStorage::pivotOf("tnt_part_anim").value_or(Vec2{}));
        setLoop(false);
        setVisible(false);
    }

    bool onLastFrame() const { return currentFrame() == numFrames() - 1; }

private:
    static constexpr double FPS = 30;
};
