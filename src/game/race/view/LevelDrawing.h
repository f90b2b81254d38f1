#pragma once

#include <span>

#include "engine/render/Texture.h"

class Shape;

/// How ground, landscape and planks are painted. Points are in the shape's own units.
namespace LevelDrawing {

/// Fills an outline. The pattern lies on a grid that is fixed in the level, so place the shape
/// first; without a texture the fill is a plain tint.
void fill(Shape& shape, std::span<const Vec2> outline, const TexturePtr& texture);

/// A line as wide as its texture is high.
void line(Shape& shape, std::span<const Vec2> points, const TexturePtr& texture);

}  // namespace LevelDrawing
