/*
 * Records drawing commands as paths and turns them into triangle meshes as late as it can. Pending
 * paths are built when the fill changes or when the bounds or a draw need them; each path carries
 * the line style it began with, while one fill covers the whole batch. Meshes are kept in the
 * order they were built, which is also their painting order, and are cut into chunks so that a
 * draw can skip those out of view.
 */
#include "engine/display/Graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Tessellation.h"

namespace {

constexpr double FEATHER = 0.6;  // units over which a slanted edge fades out
// Must stay a multiple of three, so that no triangle is split between chunks.
constexpr std::size_t CHUNK_CORNERS = 96;

void addArc(std::vector<Vec2>& points, Vec2 center, double radius, int quarter) {
    // Radius 16 gives 8 steps; radius 1 is raised to 3 and radius 400 held to 24.
    const int steps = std::clamp(static_cast<int>(2 * std::sqrt(radius)), 3, 24);
    constexpr Vec2 AXES[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    // The ends are exact, so that the straight edges between two arcs stay level.
    points.push_back(center + AXES[quarter] * radius);
    for (int i = 1; i < steps; ++i) {
        points.push_back(center + Vec2::polar(radius, (quarter + double(i) / steps) * PI / 2));
    }
    points.push_back(center + AXES[(quarter + 1) % 4] * radius);
}

// Needs at least one corner.
Rect boundsOf(std::span<const MeshVertex> corners) {
    Rect bounds{corners[0].x, corners[0].y, 0, 0};
    for (const MeshVertex& corner : corners) bounds = bounds.united({corner.x, corner.y, 0, 0});
    return bounds;
}

// Only a lone picture can repeat, not a region of an atlas.
bool repeats(const Texture& texture) {
    return texture.uv() == Rect{0, 0, 1, 1};
}

// Gives each triangle the texture's pattern, counted from the repeat that it lies in.
void mapTexture(std::span<MeshVertex> corners, const Texture& texture, const Matrix& matrix) {
    const Matrix toPattern =
        Matrix::scaling(1 / texture.width(), 1 / texture.height()) * matrix.inverted();
    const bool whole = repeats(texture);
    Vec2 base;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vec2 uv = toPattern.apply(Vec2{corners[i].x, corners[i].y});
        // The base is taken from a triangle's first corner and kept for the other two. Corners at
        // 3.2 and 4.1 become 0.2 and 1.1, so the pattern runs on across the triangle; wrapping
        // each alone would give 0.2 and 0.1. For an atlas region the base stays zero.
        if (i % 3 == 0 && whole) base = {std::floor(uv.x), std::floor(uv.y)};
        uv -= base;
        corners[i].u = float(texture.uv().x + uv.x * texture.uv().width);
        corners[i].v = float(texture.uv().y + uv.y * texture.uv().height);
    }
}

}  // namespace

void Graphics::beginFill(Color color, double alpha) {
    // Pending paths belong to the old fill, so they are built before it is replaced.
    buildPaths();
    fill = Fill{{nullptr, color, alpha}, {}};
}

void Graphics::beginTextureFill(TexturePtr texture, const Matrix& matrix) {
    buildPaths();
    fill = Fill{{std::move(texture)}, matrix};
}

void Graphics::endFill() {
    buildPaths();
    fill.reset();
}

void Graphics::lineStyle(double thickness, Color color, double alpha) {
    setLine(Line{{nullptr, color, alpha}, thickness});
}

void Graphics::lineTexture(double thickness, TexturePtr texture) {
    setLine(Line{{std::move(texture)}, thickness});
}

void Graphics::noLine() {
    setLine(std::nullopt);
}

void Graphics::setLine(std::optional<Line> style) {
    line = std::move(style);
    // Lifting the pen makes the next lineTo start a new path, which takes the new style. The pen's
    // position is kept.
    penDown = false;
}

void Graphics::moveTo(double x, double y) {
    pen = {x, y};
    penDown = false;
}

void Graphics::lineTo(double x, double y) {
    // A path starts at the pen's last position. While the pen is down, paths is never empty, which
    // the lines below rely on.
    if (!penDown) paths.push_back({{pen}, line});
    penDown = true;
    pen = {x, y};
    if (pen != paths.back().points.back()) paths.back().points.push_back(pen);
}

void Graphics::addOutline(std::vector<Vec2> points) {
    // Closes the outline, then drops repeated neighbours, which would be edges without length.
    // Needs at least one point.
    points.push_back(points.front());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    paths.push_back({std::move(points), line});
    penDown = false;
}

void Graphics::drawRect(double x, double y, double width, double height) {
    addOutline({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double radius) {
    // A 100 by 20 rectangle with radius 30 gets radius 10. Neighbouring arcs then share an end
    // point, which addOutline removes.
    radius = std::min({radius, width / 2, height / 2});
    if (radius <= 0) return drawRect(x, y, width, height);
    const Rect centers = Rect{x, y, width, height}.inflated(-radius);
    std::vector<Vec2> points;
    addArc(points, {centers.right(), centers.bottom()}, radius, 0);
    addArc(points, {centers.x, centers.bottom()}, radius, 1);
    addArc(points, {centers.x, centers.y}, radius, 2);
    addArc(points, {centers.right(), centers.y}, radius, 3);
    addOutline(std::move(points));
}

// Assigning a fresh object drops the fill, line style and pen position along with the shapes.
void Graphics::clear() {
    *this = {};
}

void Graphics::buildPaths() {
    if (paths.empty()) return;
    // The fill is built first, so that the lines are painted over it.
    if (fill) buildFill();
    for (const Path& path : paths) {
        const double reach = path.line ? path.line->thickness / 2 : 0;
        for (const Vec2 p : path.points) {
            const Rect spot = Rect{p.x, p.y, 0, 0}.inflated(reach);
            extent = extent ? extent->united(spot) : spot;
        }
        if (path.line) buildLine(path.points, *path.line);
    }
    paths.clear();
    // With paths emptied, a pen left down would make lineTo read the back of an empty list.
    penDown = false;
}

void Graphics::buildFill() {
    std::vector<std::vector<Vec2>> outlines;
    // Copied, because the paths are still needed for their lines.
    for (const Path& path : paths) outlines.push_back(path.points);
    std::vector<MeshVertex> corners;
    Tessellation::fill(outlines, corners);
    for (const auto& outline : outlines) Tessellation::feather(outline, FEATHER, corners);

    Wrap wrap = Wrap::None;
    if (const TexturePtr& texture = fill->paint.texture) {
        mapTexture(corners, *texture, fill->matrix);
        if (repeats(*texture)) wrap = Wrap::Both;
    }
    addMesh(fill->paint, wrap, std::move(corners));
}

void Graphics::buildLine(std::span<const Vec2> points, const Line& style) {
    std::vector<MeshVertex> corners;
    const double half = style.thickness / 2;
    if (const TexturePtr& texture = style.paint.texture) {
        Tessellation::stroke(points, {-half, half, 1, 1, texture->width()}, corners);
        return addMesh(style.paint, Wrap::Across, std::move(corners));
    }
    // The fade straddles the true edge: at thickness 4 the solid core reaches 1.7 and the fade
    // ends at 2.3. Lines thinner than the feather have a core of no width and consist of the two
    // fades.
    const double core = std::max(0.0, half - FEATHER / 2);
    Tessellation::stroke(points, {-core - FEATHER, -core, 0, 1}, corners);
    Tessellation::stroke(points, {-core, core}, corners);
    Tessellation::stroke(points, {core, core + FEATHER, 1, 0}, corners);
    addMesh(style.paint, Wrap::None, std::move(corners));
}

void Graphics::addMesh(const Paint& paint, Wrap wrap, std::vector<MeshVertex> corners) {
    Mesh& mesh = meshes.emplace_back(Mesh{paint, wrap, std::move(corners), {}});
    // 198 corners make chunks of 96, 96 and 6; an empty mesh gets none.
    for (std::size_t first = 0; first < mesh.corners.size(); first += CHUNK_CORNERS) {
        const std::size_t count = std::min(CHUNK_CORNERS, mesh.corners.size() - first);
        mesh.chunks.push_back(
            {boundsOf(std::span(mesh.corners).subspan(first, count)), first, count});
    }
}

// Builds pending paths first, so it can add meshes. With nothing drawn it returns an empty
// rectangle.
Rect Graphics::bounds() {
    buildPaths();
    return extent.value_or(Rect{});
}

void Graphics::draw(Renderer& renderer, const DrawState& state) {
    // The clip is brought into the shape's own units, so that chunk bounds can be compared without
    // being transformed.
    const Rect view = state.matrix.inverted().apply(renderer.clip());
    // The call to bounds also builds pending paths, so it must come before the loop over the
    // meshes.
    if (!bounds().intersects(view)) return;
    for (const Mesh& mesh : meshes) {
        DrawState painted = state;
        painted.alpha *= mesh.paint.alpha;
        TexturePage* page = mesh.paint.texture ? &mesh.paint.texture->page() : nullptr;
        for (const Chunk& chunk : mesh.chunks) {
            if (!chunk.bounds.intersects(view)) continue;
            renderer.drawTriangles(page, mesh.wrap,
                                   std::span(mesh.corners).subspan(chunk.first, chunk.count),
                                   painted, mesh.paint.color);
        }
    }
}
