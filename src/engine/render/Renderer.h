#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry/Matrix.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ColorMatrixFilter.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePage.h"

enum class BlendMode { Inherit, Normal, Add };

/// What a display object inherits from its ancestors while it is drawn.
struct DrawState {
    Matrix matrix;  ///< From the object's units to screen pixels.
    double alpha = 1;
    BlendMode blend = BlendMode::Normal;
};

/// A corner of a triangle, in an object's units.
struct MeshVertex {
    float x, y, u, v;
    float alpha = 1;
};

/// Collects a frame's triangles into as few draw calls as their textures allow, then hands them to
/// OpenGL. Collecting needs no graphics context.
class Renderer {
public:
    Renderer();
    ~Renderer();

    void begin(int width, int height, Color background);

    /// Draws a texture with its top left corner at the origin.
    void drawTexture(const Texture& texture, const DrawState& state, Color tint = 0xFFFFFF);

    /// Draws a part of a page; without a page, a plain rectangle.
    void drawQuad(TexturePage* page, const Rect& area, const Rect& uv, const DrawState& state,
                  Color tint);
    void drawTriangles(TexturePage* page, Wrap wrap, std::span<const MeshVertex> corners,
                       const DrawState& state, Color tint);

    /// The pixels that may be drawn to, and the filter on what is drawn.
    const Rect& clip() const { return clipRect; }
    void setClip(const Rect& pixels) { clipRect = pixels; }
    const ColorMatrixFilter& filter() const { return currentFilter; }
    void setFilter(const ColorMatrixFilter& filter);

    int drawCalls() const { return static_cast<int>(batches.size()); }

    /// Draws what was collected since `begin`. Its textures must still exist.
    void submit();
    Bitmap readPixels() const;

    /// Waits until what was submitted has been drawn.
    static void finish();

    /// Makes everything on the graphics card anew when it is next needed.
    void contextLost();

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t color[4];
    };
    struct Batch {
        TexturePage* page;
        Wrap wrap;
        Rect clip;
        int filter;  // index into filters, or -1
        int first;
    };
    struct Program {
        unsigned name = 0;
        int screen = 0;
        int filter = 0;
    };

    Vertex* append(TexturePage* page, Wrap wrap, std::size_t count);
    static Program link(bool filtered);
    bool opaque(int first, int end) const;
    void useFilter(int index);

    std::vector<Vertex> vertices;
    std::size_t vertexCount = 0;
    std::vector<Batch> batches;
    std::vector<ColorMatrixFilter> filters;
    ColorMatrixFilter currentFilter;
    int filterIndex = -1;
    Rect clipRect;
    int screenWidth = 0;
    int screenHeight = 0;
    Color backgroundColor = 0;
    TexturePage white;
    Program plain;
    Program filtering;
    unsigned buffer = 0;
};
