#pragma once

#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/IAnimatable.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/ArmatureData.h"

/// A skeletal animation, which is its own display. An ArmatureFactory builds it. It is on no clock:
/// its owner advances it.
class Armature : public DisplayObject, public IAnimatable {
public:
    /// `pictures` has a texture for each slot.
    Armature(std::shared_ptr<const ArmatureData> data, Textures pictures);

    /// Loops an animation from its start. An unknown name is a ContentError.
    void play(const std::string& name);
    void advanceTime(double seconds) override;

    void dispose() override;
    Rect localBounds() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// How a bone has carried its pictures from where they rest.
    struct Pose {
        Matrix matrix;
        double alpha = 1;
    };

    Pose poseOf(const ArmatureData::Slot& slot) const;

    std::shared_ptr<const ArmatureData> data;
    Textures pictures;
    std::vector<Pose> poses;
    const ArmatureData::Animation* animation = nullptr;
    double time = 0;
};
