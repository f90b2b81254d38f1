#pragma once

#include <memory>
#include <string>

#include "engine/physics/Body.h"

class Image;
class Sprite;

/// A piece of a prop, frozen in its place until the player's car knocks it off. Its body comes
/// without a shape: add one, then `putBack`.
class LoosePart {
public:
    LoosePart(Sprite& layer, const std::string& texture, Vec2 position, double rotation);

    /// The picture's width and height, before its rotation.
    Vec2 size() const;

    /// A shape that touches nothing but the ground.
    void addFragmentBox();
    void addFragmentHexagon();

    /// Sends the part off along the path of the car, and faster than it.
    void knockOff(Vec2 carVelocity);

    /// Freezes the part in its start pose, in the world.
    void putBack(bool visible);

    /// Takes the part out of the world and hides it.
    void remove();

    physics::BodyPtr body;

private:
    std::shared_ptr<Image> picture;
};
