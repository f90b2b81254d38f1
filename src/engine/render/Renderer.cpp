/*
 * Gathers quads and meshes into one array of screen-space corners and a list of batches, then
 * draws the batches in order with OpenGL ES 2. A frame starts with begin, which resets clip and
 * filter; each drawing call transforms its corners on the CPU and extends the last batch if page,
 * wrap, filter and clip are the same. Then submit uploads all corners at once and makes one draw
 * call a batch. Programs and the buffer are made when submit first needs them, so after a lost
 * context it is enough to forget their names.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace {

// Both programs use these slots, so submit describes the vertex layout once, whichever program
// draws.
enum Attribute : GLuint { POSITION, TEXTURE_POSITION, COLOR };

// Screen pixels run down from the top left, while OpenGL's range runs up from -1 to 1. On a screen
// 800 wide, x = 200 becomes 0.25 * 2 - 1 = -0.5.
constexpr const char* VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec2 texturePosition;
attribute vec4 color;
uniform vec2 screen;
varying vec2 uv;
varying vec4 tint;
void main() {
    uv = texturePosition;
    tint = color;
    gl_Position = vec4(position / screen * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
})";

// The fourth column of the filter is multiplied by alpha, as premultiplied colours need: an offset
// of 0.2 adds 0.1 where alpha is 0.5.
constexpr const char* FRAGMENT_SHADER = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D page;
uniform vec4 rows[3];
varying vec2 uv;
varying vec4 tint;
void main() {
    vec4 color = texture2D(page, uv) * tint;
#ifdef FILTERED
    color.rgb = vec3(dot(rows[0], color), dot(rows[1], color), dot(rows[2], color));
#endif
    gl_FragColor = color;
})";

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader, which lives on for as long as it is attached to the program.
    glDeleteShader(shader);
}

Bitmap whitePixel() {
    Bitmap bitmap(1, 1);
    bitmap.pixels.assign(4, 255);
    return bitmap;
}

// With premultiplied colours, an alpha of 0 adds to what is behind; so blend modes share batches.
void setColor(std::uint8_t* out, Color tint, double alpha, BlendMode blend) {
    const auto scaled = [alpha](Color channel) {
        // Never negative, so adding a half rounds; this runs for every corner of every frame.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>((channel & 0xFF) * alpha + 0.5);
    };
    // The shader multiplies this by a premultiplied texture colour, so the tint is scaled by alpha
    // as well: white at 0.5 gives 128 in each channel.
    out[0] = scaled(tint >> 16);
    out[1] = scaled(tint >> 8);
    out[2] = scaled(tint);
    out[3] = blend == BlendMode::Add ? 0 : scaled(0xFF);
}

}  // namespace

Renderer::Renderer() : white(whitePixel(), whitePixel) {}

Renderer::~Renderer() = default;

void Renderer::begin(int width, int height, Color background) {
    screenWidth = width;
    screenHeight = height;
    backgroundColor = background;
    clipRect = {0, 0, double(width), double(height)};
    // The array keeps its storage from frame to frame, so what lies beyond this count is left over
    // and must not be drawn.
    vertexCount = 0;
    batches.clear();
    filters.clear();
    setFilter({});
}

void Renderer::setFilter(const ColorMatrixFilter& filter) {
    currentFilter = filter;
    if (filter == ColorMatrixFilter{}) {
        filterIndex = -1;
        return;
    }
    // Only the newest filter is compared. Setting A, none and A again reuses one entry, while A,
    // B, A stores three.
    if (filters.empty() || filters.back() != filter) filters.push_back(filter);
    filterIndex = static_cast<int>(filters.size()) - 1;
}

// Makes room for count corners in a batch that fits, and returns the first for the caller to fill
// in. The pointer holds only until the next append, which may move the array.
Renderer::Vertex* Renderer::append(TexturePage* page, Wrap wrap, std::size_t count) {
    if (!page) page = &white;
    const Batch* last = batches.empty() ? nullptr : &batches.back();
    if (!last || last->page != page || last->wrap != wrap || last->filter != filterIndex ||
        last->clip != clipRect) {
        batches.push_back({page, wrap, clipRect, filterIndex, static_cast<int>(vertexCount)});
    }
    vertexCount += count;
    if (vertexCount > vertices.size()) vertices.resize(2 * vertexCount);
    return &vertices[vertexCount - count];
}

void Renderer::drawTexture(const Texture& texture, const DrawState& state, Color tint) {
    drawQuad(&texture.page(), texture.area(), texture.uv(), state, tint);
}

void Renderer::drawQuad(TexturePage* page, const Rect& area, const Rect& uv, const DrawState& state,
                        Color tint) {
    // A quad outside the clip adds no corners and, more to the point, does not break up a batch.
    if (!state.matrix.apply(area).intersects(clipRect)) return;
    Vertex corner;
    setColor(corner.color, tint, std::clamp(state.alpha, 0.0, 1.0), state.blend);
    const auto at = [&](int right, int down) {
        const Vec2 p =
            state.matrix.apply(Vec2{area.x + right * area.width, area.y + down * area.height});
        corner.x = static_cast<float>(p.x);
        corner.y = static_cast<float>(p.y);
        corner.u = static_cast<float>(uv.x + right * uv.width);
        corner.v = static_cast<float>(uv.y + down * uv.height);
        return corner;
    };
    // Two triangles share the diagonal from top right to bottom left, so those two corners are
    // written twice.
    Vertex* out = append(page, Wrap::None, 6);
    out[0] = at(0, 0);
    out[1] = out[4] = at(1, 0);
    out[2] = out[3] = at(0, 1);
    out[5] = at(1, 1);
}

void Renderer::drawTriangles(TexturePage* page, Wrap wrap, std::span<const MeshVertex> corners,
                             const DrawState& state, Color tint) {
    // An empty mesh could otherwise open a batch with nothing in it, and cost a draw call.
    if (corners.empty()) return;
    Vertex* out = append(page, wrap, corners.size());
    for (const MeshVertex& corner : corners) {
        const Vec2 p = state.matrix.apply(Vec2{corner.x, corner.y});
        *out = {static_cast<float>(p.x), static_cast<float>(p.y), corner.u, corner.v, {}};
        // The product is clamped because setColor turns it into bytes, which hold no more than
        // 255.
        setColor(out->color, tint, std::clamp(state.alpha * corner.alpha, 0.0, 1.0), state.blend);
        ++out;
    }
}

Renderer::Program Renderer::link(bool filtered) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    // The shader text begins with a line break, which ends the line of the define.
    attachShader(program, GL_FRAGMENT_SHADER,
                 std::string(filtered ? "#define FILTERED" : "") + FRAGMENT_SHADER);
    // Slots take effect when a program is linked, so they must be bound before that.
    glBindAttribLocation(program, POSITION, "position");
    glBindAttribLocation(program, TEXTURE_POSITION, "texturePosition");
    glBindAttribLocation(program, COLOR, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that did not compile makes the link fail too, so this one test covers both steps.
    if (!linked) throw std::runtime_error("The graphics driver refuses the game's shaders");
    return {program, glGetUniformLocation(program, "screen"),
            glGetUniformLocation(program, "rows")};
}

void Renderer::submit() {
    if (!buffer) glGenBuffers(1, &buffer);
    glViewport(0, 0, screenWidth, screenHeight);
    // The scissor also limits glClear, and the last batch of the frame before may have left a
    // small one.
    glDisable(GL_SCISSOR_TEST);
    const auto channel = [this](int shift) { return float(backgroundColor >> shift & 0xFF) / 255; };
    glClearColor(channel(16), channel(8), channel(0), 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    const auto describe = [](Attribute attribute, int size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Bytes are normalised, so a colour of 255 reaches the shader as 1; floats pass unchanged.
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(POSITION, 2, GL_FLOAT, offsetof(Vertex, x));
    describe(TEXTURE_POSITION, 2, GL_FLOAT, offsetof(Vertex, u));
    describe(COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    // This mirrors the glEnable above, so the state is switched only where a batch differs from
    // the one before.
    bool blending = true;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        if (i == 0 || batch.filter != batches[i - 1].filter) useFilter(batch.filter);
        // This must come before the page is asked whether it is opaque, since that is found out
        // during the upload.
        batch.page->bind(batch.wrap);
        const int end = i + 1 < batches.size() ? batches[i + 1].first : int(vertexCount);
        // What covers all it is drawn on gives the same pixels without blending, at less cost.
        const bool blends = !batch.page->opaque() || !opaque(batch.first, end);
        if (blends != blending) {
            blending = blends;
            blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        }
        const auto pixel = [](double edge) { return static_cast<int>(std::lround(edge)); };
        // OpenGL measures the scissor from the bottom: on a screen 600 high, a clip from y = 100
        // to 250 starts at 350 and is 150 high. Rounding edges instead of sizes lets neighbouring
        // clips meet, and a negative size would be an OpenGL error.
        const int left = pixel(batch.clip.x), bottom = pixel(batch.clip.bottom());
        glScissor(left, screenHeight - bottom, std::max(0, pixel(batch.clip.right()) - left),
                  std::max(0, bottom - pixel(batch.clip.y)));
        glDrawArrays(GL_TRIANGLES, batch.first, end - batch.first);
    }
}

// Corners drawn with BlendMode::Add have an alpha of 0, so they always keep blending on.
bool Renderer::opaque(int first, int end) const {
    return std::all_of(vertices.begin() + first, vertices.begin() + end,
                       [](const Vertex& corner) { return corner.color[3] == 255; });
}

void Renderer::useFilter(int index) {
    Program& program = index < 0 ? plain : filtering;
    // A name of 0 means not linked yet, either at first or after a lost context.
    if (!program.name) program = link(index >= 0);
    glUseProgram(program.name);
    glUniform2f(program.screen, float(screenWidth), float(screenHeight));
    if (index >= 0) glUniform4fv(program.filter, 3, filters[index].rows[0].data());
}

Bitmap Renderer::readPixels() const {
    Bitmap bitmap(screenWidth, screenHeight);
    glReadPixels(0, 0, screenWidth, screenHeight, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL gives the bottom row first and a Bitmap starts at the top, so rows are swapped in
    // pairs. A middle row stays where it is.
    for (int top = 0, bottom = screenHeight - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(bitmap.at(0, top), bitmap.at(0, top + 1), bitmap.at(0, bottom));
    }
    return bitmap;
}

void Renderer::contextLost() {
    TexturePage::forgetAll();
    // The names are dropped and not deleted, because in a new context the same numbers may belong
    // to other objects.
    plain = filtering = {};
    buffer = 0;
}

void Renderer::finish() {
    glFinish();
}
