#pragma once

#include <filesystem>
#include <optional>

#include "bake/art/Drawing.h"
#include "bake/art/Pixmap.h"

namespace bake {

/// The pixels to a unit of the finer quality; the other is made from it by halving.
inline constexpr int FINE_SCALE = 2;
/// The longest sides of an atlas and of a lone picture, in pixels of the finer quality: the
/// largest texture that every device takes.
inline constexpr int MAX_ATLAS_SIZE = 2048;
inline constexpr int MAX_PICTURE_SIZE = MAX_ATLAS_SIZE;

/// A rendered drawing.
struct Raster {
    Pixmap pixmap;
    Rect box;  ///< What the pixels cover, in the drawing's units; its size is whole.

    /// Cut down to the whole units that have ink.
    Raster trimmed() const;
};

/// Makes the faces in a folder the only ones that lettering can use. Only the first call counts.
void useFonts(const std::filesystem::path& folder);

/// Renders what is in the box, or else all the ink, at `scale` pixels to a unit.
Raster render(const Drawing& drawing, std::optional<Rect> box, int scale);

}  // namespace bake
