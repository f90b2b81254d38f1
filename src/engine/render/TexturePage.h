#pragma once

#include <functional>

#include "engine/render/Bitmap.h"

/// Which ways a texture repeats beyond its edges.
enum class Wrap { None, Across, Both };

/// One OpenGL texture. It is uploaded when first drawn, and painted anew after a lost context.
class TexturePage {
public:
    /// `first` gives the size and, if they are at hand already, the pixels.
    TexturePage(Bitmap first, std::function<Bitmap()> paint);
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;
    ~TexturePage();

    int width() const { return pending.width; }
    int height() const { return pending.height; }

    /// Brings the page to the graphics card if it is not there, and makes it the current texture.
    void bind(Wrap wrap);

    /// Whether every pixel uploaded so far covers what is behind it.
    bool opaque() const { return solid; }

    /// Replaces a part of an uploaded page. The painter must give the same from now on.
    void update(int x, int y, const Bitmap& part);

    /// Drops every page's texture, as it is gone with its context.
    static void forgetAll();

    /// How many pages exist.
    static int count();

private:
    bool uploaded() const;
    void upload(bool powerOfTwo);

    Bitmap pending;
    std::function<Bitmap()> paint;
    unsigned name = 0;
    int context = -1;
    Wrap wrapping = Wrap::None;
    bool solid = false;
};
