/*
 * Renders an element into a Sprite, one raster for each frame. The pose is scaled by q:resolution,
 * the frames are expanded, tiled and rendered in parallel, and their boxes are then joined into
 * the one box that the sprite's pivot is taken from.
 */
#include "bake/art/Sprite.h"

#include "bake/Parallel.h"
#include "bake/art/Movement.h"

namespace bake {

namespace {

std::vector<Vec2> tileOffsets(std::string_view axes, const std::optional<Rect>& box) {
    if (!box || (axes != "x" && axes != "y" && axes != "xy")) {
        throw MarkupError("q:tile must be \"x\", \"y\" or \"xy\", and needs a q:box");
    }
    std::vector<Vec2> offsets;
    // "x" gives three offsets in a row, "xy" nine, with the shape's own place (0, 0) among them.
    // The copies lie one box apart, so what sticks out at one edge comes in at the opposite one.
    for (const int row : {-1, 0, 1}) {
        for (const int column : {-1, 0, 1}) {
            if ((column != 0 && axes == "y") || (row != 0 && axes == "x")) continue;
            offsets.push_back({column * box->width, row * box->height});
        }
    }
    return offsets;
}

}  // namespace

Sprite renderSprite(std::string name, const Element& element, Pose pose, int scale) {
    return element.blame([&] {
        const double resolution = element.number("q:resolution", 1);
        pose.transform = Matrix::scaling(resolution, resolution) * pose.transform;
        std::optional<Rect> box;
        if (element.has("q:box")) {
            const auto n = parseNumbers(element.text("q:box"), 4, 4);
            // Scaled like the pose, so the box still frames the same part: "0 0 10 20" at
            // resolution 2 becomes 20 by 40.
            box = {n[0] * resolution, n[1] * resolution, n[2] * resolution, n[3] * resolution};
        }

        Sprite sprite{std::move(name), element, {}, {}, element.has("q:frames")};
        // An element without frames still gets one picture.
        sprite.frames.resize(std::max(1, frameCountOf(element)));
        parallelFor(sprite.frames.size(), [&](std::size_t frame) {
            Drawing drawing = expand(element, pose.atFrame(element, static_cast<int>(frame)));
            if (element.has("q:tile"))
                drawing.repeatShapes(tileOffsets(element.text("q:tile"), box));
            sprite.frames[frame] = render(drawing, box, scale);
        });

        for (Raster& frame : sprite.frames) {
            if (frame.box.empty()) continue;
            // Joined before the frame is trimmed, so trimming does not shrink the common box.
            // Empty frames take no part.
            sprite.box = sprite.box.empty() ? frame.box : sprite.box.united(frame.box);
            if (sprite.flipbook && box) frame = frame.trimmed();
        }
        if (sprite.box.empty()) throw MarkupError(sprite.name + " draws nothing");
        sprite.box.width = std::round(sprite.box.width);
        sprite.box.height = std::round(sprite.box.height);
        return sprite;
    });
}

}  // namespace bake
