/*
 * Paints point lists as fills and textured lines on a shape's graphics, with trace laying the path
 * for both.
 */
#include "game/race/view/LevelDrawing.h"

#include "engine/display/Shape.h"

namespace {

constexpr Color PLAIN_COLOR = 0xB4F0FF;
constexpr double PLAIN_ALPHA = 0.2;

void trace(Graphics& graphics, std::span<const Vec2> points) {
    if (points.empty()) return;
    graphics.moveTo(points.front().x, points.front().y);
    for (const Vec2 point : points.subspan(1)) graphics.lineTo(point.x, point.y);
}

}  // namespace

void LevelDrawing::fill(Shape& shape, std::span<const Vec2> outline, const TexturePtr& texture) {
    Graphics& graphics = shape.graphics();
    if (texture) {
        // Shifting the pattern back by the position's remainder makes separate shapes match: at x
        // = 300 with a texture 256 wide the shift is -44, which puts a pattern edge at level x =
        // 256.
        graphics.beginTextureFill(texture,
                                  Matrix::translation(-std::fmod(shape.x(), texture->width()),
                                                      -std::fmod(shape.y(), texture->height())));
    } else {
        graphics.beginFill(PLAIN_COLOR, PLAIN_ALPHA);
    }
    trace(graphics, outline);
    graphics.endFill();
}

void LevelDrawing::line(Shape& shape, std::span<const Vec2> points, const TexturePtr& texture) {
    // The texture must not be null here, unlike in fill, since its height gives the line's width.
    shape.graphics().lineTexture(texture->height(), texture);
    trace(shape.graphics(), points);
    shape.graphics().noLine();
}
