#pragma once

#include <memory>
#include <vector>

#include "engine/geometry/Rect.h"
#include "engine/render/TexturePage.h"

/// Pages that rasterised letters are packed into, row by row, as they are first needed.
class GlyphSheets {
public:
    /// A font's letters for a whole race fit in one page; each costs four bytes a pixel on the
    /// graphics card and one in memory, used or not.
    static constexpr int SIDE = 512;

    struct Place {
        TexturePage* page = nullptr;
        Rect uv;
    };

    /// Adds a white shape, given as one byte of coverage a pixel. It must be smaller than a page.
    Place add(const std::uint8_t* coverage, int width, int height, int pitch);

private:
    struct Sheet {
        Sheet();
        Bitmap paint(int left, int top, int width, int height) const;

        Bytes coverage;
        TexturePage page;
    };

    std::vector<std::unique_ptr<Sheet>> sheets;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
};
