/*
 * Turns armatures into one skeleton XML and an atlas of their pictures. For each armature,
 * bakeSkeleton builds a Rig, whose constructor expands the drawing and walks it into bones and
 * layers; Rig::write then renders the layers and writes bones, slots and the animation. The
 * sprites of the armatures gather in one shared list, which goes to the atlas after the last of
 * them. Faults in the markup met on the way are laid to the armature being baked.
 */
#include "bake/art/Skeleton.h"

#include "bake/Parallel.h"
#include "bake/art/Atlas.h"
#include "bake/art/Car.h"

namespace bake {

namespace {

// Stands for a layer that no bone moves and for a bone without a parent. In the XML both show as a
// missing attribute, so it must lie outside the range of bone indices.
constexpr int NO_BONE = -1;

/// An armature cut into bones and into layers: runs of shapes that move as one.
class Rig {
public:
    Rig(const Element& source, const Pose& pose)
        : source(source), duration(pose.duration), drawing(expand(source, pose)) {
        // Needs `drawing` in place, as the bones keep pointers into its motions.
        collect(drawing.body(), {}, {});
    }

    void write(pugi::xml_node armature, std::vector<Sprite>& sprites) const {
        std::vector<Raster> rasters(layers.size());
        // Rendering runs in parallel, with each task filling its own place in `rasters`. The XML
        // and `sprites` are shared and order matters in them, so they are written afterwards in a
        // plain loop.
        parallelFor(layers.size(), [&](std::size_t index) {
            rasters[index] = render(drawing.only(layers[index].shapes), {}, FINE_SCALE);
        });

        const std::string name = armatureName(source);
        setAttribute(armature, "name", name);
        for (const Bone& bone : bones) {
            const pugi::xml_node node = armature.append_child("bone");
            if (bone.parent != NO_BONE) setAttribute(node, "parent", format(bone.parent));
            setAttribute(node, "rest", bone.rest);
        }
        // `sprites` may already hold pictures of earlier armatures, so growth, not emptiness,
        // tells whether this one draws something.
        const std::size_t before = sprites.size();
        for (std::size_t index = 0; index < layers.size(); ++index) {
            const Rect box = rasters[index].box;
            // A layer without a picture gets no slot, but the numbering goes on: if layer 1 of
            // three is empty, the names end in /0 and /2.
            if (box.empty()) continue;
            sprites.push_back(
                {name + '/' + std::to_string(index), source, box, {std::move(rasters[index])}});
            const pugi::xml_node slot = armature.append_child("slot");
            setAttribute(slot, "image", sprites.back().name);
            if (layers[index].bone != NO_BONE)
                setAttribute(slot, "bone", format(layers[index].bone));
            setAttribute(slot, "x", format(box.x));
            setAttribute(slot, "y", format(box.y));
        }
        if (sprites.size() == before) throw MarkupError(name + " draws nothing");
        writeAnimation(armature.append_child("animation"));
    }

private:
    struct Bone {
        int parent;
        // The whole transform from the drawing's root down to this bone's group, not relative to
        // the parent bone. Kept as text rounded by format(), so tiny differences in arithmetic do
        // not keep two bones apart.
        std::string rest;
        // Points into the Rig's `drawing`, which owns it.
        const Motion* motion;
    };

    struct Layer {
        int bone;
        std::vector<pugi::xml_node> shapes;
    };

    /// `chain` holds the moving groups around the node, the outermost first.
    void collect(pugi::xml_node node, const Matrix& outer, std::vector<Bone> chain) {
        if (!isGroup(node)) {
            const int bone = boneFor(chain);
            // Shapes join only the layer begun last, since merging with an earlier one would
            // change what is painted over what. Shapes on bones 0, 0, 1, 0 make three layers, two
            // of them on bone 0.
            if (layers.empty() || layers.back().bone != bone) layers.push_back({bone, {}});
            layers.back().shapes.push_back(node);
            return;
        }
        const Matrix rest = outer * transformOf(node);
        if (const pugi::xml_attribute index = node.attribute(Drawing::BONE)) {
            // The parent is left open here; boneFor settles it once a shape is reached, so a
            // moving group without shapes makes no bone. `chain` is passed by value, so siblings
            // do not see this link.
            chain.push_back({NO_BONE, format(rest), &drawing.motions[index.as_uint()]});
        }
        for (const pugi::xml_node child : node) collect(child, rest, chain);
    }

    /// Groups that move alike, such as the two passes of the ink, share their bones.
    int boneFor(const std::vector<Bone>& chain) {
        // Goes down the chain from the outermost link, reusing a bone with the same parent, rest
        // and motion or adding one. A parent therefore has a lower index than its children, and an
        // empty chain gives NO_BONE.
        int parent = NO_BONE;
        for (const Bone& link : chain) {
            const auto same = std::ranges::find_if(bones, [&](const Bone& bone) {
                return bone.parent == parent && bone.rest == link.rest &&
                       *bone.motion == *link.motion;
            });
            // Taken before push_back, which may invalidate `same`. For a new bone it equals the
            // old size, which is the index the bone then gets.
            const int index = static_cast<int>(same - bones.begin());
            if (same == bones.end()) bones.push_back({parent, link.rest, link.motion});
            parent = index;
        }
        return parent;
    }

    void writeAnimation(pugi::xml_node animation) const {
        setAttribute(animation, "name", "anim");
        setAttribute(animation, "duration", format(duration));
        for (std::size_t index = 0; index < bones.size(); ++index) {
            const Motion& motion = *bones[index].motion;
            const pugi::xml_node track = animation.append_child("track");
            setAttribute(track, "bone", std::to_string(index));
            setAttribute(track, "ease", Motion::EASE_NAMES[motion.ease]);
            setAttribute(track, "phase", format(motion.phase));
            setAttribute(track, "cycles", format(motion.cycles));
            for (int channel = 0; channel < Motion::CHANNEL_COUNT; ++channel) {
                // A channel without keys is left out of the track.
                if (motion.keys[channel].empty()) continue;
                setAttribute(track, Motion::CHANNEL_NAMES[channel], format(motion.keys[channel]));
            }
        }
    }

    Element source;
    double duration;
    Drawing drawing;
    std::vector<Bone> bones;
    std::vector<Layer> layers;
};

}  // namespace

Pose armaturePose(const Element& armature, Pose::Kind kind) {
    if (armature.has("q:car")) {
        const Car car(armature);
        return {.kind = kind, .duration = car.duration, .transform = car.garageTransform()};
    }
    const double duration = armature.number("q:duration", 1);
    // Other lengths come from the Car above; this one is read straight from the markup, where 0 or
    // a negative number can be written.
    if (duration <= 0) throw armature.error("q:duration must be above 0");
    return {.kind = kind, .duration = duration};
}

std::string armatureName(const Element& armature) {
    if (armature.has("q:car")) return "car" + std::string(armature.text("q:car"));
    return std::string(armature.text("q:armature"));
}

std::vector<Output> bakeSkeleton(const std::vector<Element>& armatures,
                                 const std::string& skeletonPath, const std::string& atlasPath) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("skeleton");
    std::vector<Sprite> sprites;
    for (const Element& armature : armatures) {
        // Rig::write sets the name, so the armatures before this one can already be found by
        // theirs.
        if (root.find_child_by_attribute("name", armatureName(armature).c_str())) {
            throw armature.error("a second armature " + armatureName(armature));
        }
        armature.blame([&] {
            Rig(armature, armaturePose(armature, Pose::Kind::RIG))
                .write(root.append_child("armature"), sprites);
        });
    }
    std::vector<Output> outputs;
    addToBoth(outputs, skeletonPath + ".xml", xmlBytes(document));
    addAtlas(outputs, atlasPath, sprites);
    return outputs;
}

}  // namespace bake
