#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/geometry/Matrix.h"
#include "engine/render/Renderer.h"

/// The drawing surface of a Shape. Paths are filled from `beginFill` to `endFill` (even-odd, so any
/// outline will do, and one inside another is a hole) and stroked while a line style is set.
class Graphics {
public:
    void beginFill(Color color, double alpha = 1);

    /// The texture repeats from the origin; `matrix` moves, scales or mirrors the pattern. Only a
    /// lone picture can repeat, not a region of an atlas.
    void beginTextureFill(TexturePtr texture, const Matrix& matrix = {});
    void endFill();

    void lineStyle(double thickness, Color color, double alpha = 1);

    /// The texture repeats along the line, its height across it, its top on the left of the way.
    void lineTexture(double thickness, TexturePtr texture);
    void noLine();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double radius);

    void clear();

private:
    friend class Shape;

    struct Paint {
        TexturePtr texture;
        Color color = 0xFFFFFF;
        double alpha = 1;
    };
    struct Fill {
        Paint paint;
        Matrix matrix;
    };
    struct Line {
        Paint paint;
        double thickness = 1;
    };
    struct Path {
        std::vector<Vec2> points;
        std::optional<Line> line;
    };

    /// A run of triangles that is drawn or skipped as one.
    struct Chunk {
        Rect bounds;
        std::size_t first;
        std::size_t count;
    };
    struct Mesh {
        Paint paint;
        Wrap wrap;
        std::vector<MeshVertex> corners;
        std::vector<Chunk> chunks;
    };

    void setLine(std::optional<Line> style);
    void addOutline(std::vector<Vec2> points);
    void buildPaths();
    void buildFill();
    void buildLine(std::span<const Vec2> points, const Line& style);
    void addMesh(const Paint& paint, Wrap wrap, std::vector<MeshVertex> corners);
    Rect bounds();
    void draw(Renderer& renderer, const DrawState& state);

    std::optional<Fill> fill;
    std::optional<Line> line;
    std::vector<Path> paths;  // not yet turned into meshes
    Vec2 pen;
    bool penDown = false;
    std::vector<Mesh> meshes;
    std::optional<Rect> extent;
};
