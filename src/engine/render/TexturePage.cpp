/*
 * Keeps pictures as OpenGL textures and brings them back after a lost context. Each page notes the
 * number of the context it was uploaded in, and forgetAll raises the current number, so every page
 * counts as missing until bind uploads it again. The pixels given at the start serve one upload;
 * later ones call the painter.
 */
#include "engine/render/TexturePage.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <string_view>

namespace {

// New pages start at -1, so they never match this before their first bind.
int currentContext = 0;
int pageCount = 0;

// Plain OpenGL ES 2 repeats only textures whose sides are powers of two.
bool anySizeRepeats() {
    const auto text = [](GLenum name) {
        return std::string_view(reinterpret_cast<const char*>(glGetString(name)));
    };
    return !text(GL_VERSION).starts_with("OpenGL ES 2") ||
           text(GL_EXTENSIONS).find("GL_OES_texture_npot") != std::string_view::npos;
}

Bitmap stretchedToPowersOfTwo(const Bitmap& from) {
    const auto ceiling = [](int n) { return static_cast<int>(std::bit_ceil(unsigned(n))); };
    Bitmap to(ceiling(from.width), ceiling(from.height));
    for (int y = 0; y < to.height; ++y) {
        for (int x = 0; x < to.width; ++x) {
            // Takes the nearest pixel: with 300 stretched to 512, column 511 reads column 299.
            // Positions from 0 to 1 still span the whole picture.
            std::copy_n(from.at(x * from.width / to.width, y * from.height / to.height), 4,
                        to.at(x, y));
        }
    }
    return to;
}

bool covers(const Bitmap& bitmap) {
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) {
        if (bitmap.pixels[alpha] != 255) return false;
    }
    return true;
}

void setWrap(Wrap wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                    wrap == Wrap::None ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                    wrap == Wrap::Both ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

TexturePage::TexturePage(Bitmap first, std::function<Bitmap()> painter)
    : pending(std::move(first)), paint(std::move(painter)) {
    ++pageCount;
}

TexturePage::~TexturePage() {
    // A name from a lost context is left alone, as it may now stand for another page's texture.
    if (uploaded()) glDeleteTextures(1, &name);
    --pageCount;
}

bool TexturePage::uploaded() const {
    return context == currentContext;
}

void TexturePage::bind(Wrap wrap) {
    const bool fresh = !uploaded();
    if (fresh) {
        glGenTextures(1, &name);
        context = currentContext;
    }
    glBindTexture(GL_TEXTURE_2D, name);
    if (!fresh && wrap == wrapping) return;

    const bool stretch = wrap != Wrap::None && !anySizeRepeats();
    // A page already uploaded at its own size is painted again here when it first has to repeat
    // and the driver needs powers of two.
    if (fresh || stretch) upload(stretch);
    wrapping = wrap;
    setWrap(wrap);
}

void TexturePage::upload(bool powerOfTwo) {
    Bitmap bitmap;
    if (pending.pixels.empty()) {
        bitmap = paint();
    } else {
        // Only the pixels are taken. The size stays behind, because width and height go on reading
        // it.
        bitmap.width = pending.width;
        bitmap.height = pending.height;
        bitmap.pixels.swap(pending.pixels);
    }
    if (powerOfTwo) bitmap = stretchedToPowersOfTwo(bitmap);
    solid = covers(bitmap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // The default filter expects mipmaps, and without them the texture would be incomplete and not
    // show its pixels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void TexturePage::update(int x, int y, const Bitmap& part) {
    if (!uploaded()) return;
    // A part can make the page count as translucent but not as solid again; only a full upload
    // looks at every pixel.
    solid = solid && covers(part);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    part.pixels.data());
}

void TexturePage::forgetAll() {
    ++currentContext;
}

int TexturePage::count() {
    return pageCount;
}
