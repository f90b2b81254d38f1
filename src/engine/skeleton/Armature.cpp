/*
 * Poses the bones of one armature along a looping animation and draws a texture for each slot.
 * Playing or advancing fills the shared list of poses; bounds and drawing then read it through the
 * same slot placement, so they agree. Without an animation the poses stay at identity, which is
 * the rest position.
 */
#include "engine/skeleton/Armature.h"

#include "engine/formats/ContentError.h"
#include "engine/render/Renderer.h"

// The poses are sized through the member, because the parameter of the same name has already been
// moved from.
Armature::Armature(std::shared_ptr<const ArmatureData> data, Textures pictures)
    : data(std::move(data)), pictures(std::move(pictures)), poses(this->data->bones.size()) {}

void Armature::play(const std::string& name) {
    const auto found = data->animations.find(name);
    if (found == data->animations.end()) throw ContentError(data->name, "has no animation " + name);
    animation = &found->second;
    time = 0;
    // Poses the first frame at once, so a draw before the next advance does not show the previous
    // animation.
    advanceTime(0);
}

void Armature::advanceTime(double seconds) {
    if (!animation) return;
    // Wraps the time into the loop: with a duration of 2, going from 1.5 by 1 gives 0.5, a share
    // of 0.25. ArmatureData rejects durations of zero or less.
    time = std::fmod(time + seconds, animation->duration);
    const double share = time / animation->duration;
    for (std::size_t index = 0; index < poses.size(); ++index) {
        const auto& [parent, rest] = data->bones[index];
        const Motion& track = animation->tracks[index];
        // A parent is always an earlier bone, so its pose is already that of this frame.
        const Pose outer = parent ? poses[*parent] : Pose{};
        // Read from right to left: into the bone's own units, the track's motion there, back to
        // the armature, then whatever the parent does.
        poses[index] = {outer.matrix * rest * track.matrixAt(share) * rest.inverted(),
                        outer.alpha * track.alphaAt(share)};
    }
}

// With no pictures and no animation, later draws and advances do nothing.
void Armature::dispose() {
    pictures.clear();
    animation = nullptr;
    DisplayObject::dispose();
}

Armature::Pose Armature::poseOf(const ArmatureData::Slot& slot) const {
    const Pose bone = slot.bone ? poses[*slot.bone] : Pose{};
    return {bone.matrix * Matrix::translation(slot.corner.x, slot.corner.y), bone.alpha};
}

Rect Armature::localBounds() const {
    Rect all;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const Rect one = poseOf(data->slots[index]).matrix.apply(pictures[index]->area());
        all = index == 0 ? one : all.united(one);
    }
    return all;
}

void Armature::draw(Renderer& renderer, const DrawState& state) {
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const auto [matrix, alpha] = poseOf(data->slots[index]);
        if (alpha <= 0) continue;
        renderer.drawTexture(*pictures[index],
                             {state.matrix * matrix, state.alpha * alpha, state.blend});
    }
}
