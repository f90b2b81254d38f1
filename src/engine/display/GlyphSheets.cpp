/*
 * Packs letter shapes left to right in rows, opening a new page when the last one is full. Each
 * page keeps its coverage in memory, from which its painter can rebuild the whole picture.
 */
#include "engine/display/GlyphSheets.h"

#include <algorithm>

namespace {

constexpr int GAP = 2;

Bitmap sizeOnly(int side) {
    Bitmap bitmap;
    bitmap.width = bitmap.height = side;
    return bitmap;
}

}  // namespace

// The painter captures this, so a sheet must keep its address; the list therefore holds pointers.
GlyphSheets::Sheet::Sheet()
    : coverage(std::size_t{SIDE} * SIDE),
      page(sizeOnly(SIDE), [this] { return paint(0, 0, SIDE, SIDE); }) {}

Bitmap GlyphSheets::Sheet::paint(int left, int top, int width, int height) const {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The same value in all four channels is white with premultiplied alpha.
            std::fill_n(bitmap.at(x, y), 4, coverage[(top + y) * SIDE + left + x]);
        }
    }
    return bitmap;
}

GlyphSheets::Place GlyphSheets::add(const std::uint8_t* coverage, int width, int height,
                                    int pitch) {
    if (x + width + GAP > SIDE) {
        x = GAP;
        y += rowHeight + GAP;
        rowHeight = 0;
    }
    // Tested after the row break, which may have pushed y past the page's end.
    if (sheets.empty() || y + height + GAP > SIDE) {
        sheets.push_back(std::make_unique<Sheet>());
        x = y = GAP;
        rowHeight = 0;
    }
    Sheet& sheet = *sheets.back();
    for (int row = 0; row < height; ++row) {
        std::copy_n(coverage + std::ptrdiff_t{row} * pitch, width,
                    &sheet.coverage[(y + row) * SIDE + x]);
    }
    sheet.page.update(x, y, sheet.paint(x, y, width, height));

    const Rect pixels{double(x), double(y), double(width), double(height)};
    x += width + GAP;
    rowHeight = std::max(rowHeight, height);
    return {&sheet.page,
            {pixels.x / SIDE, pixels.y / SIDE, pixels.width / SIDE, pixels.height / SIDE}};
}
