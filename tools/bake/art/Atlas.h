#pragma once

#include "bake/Job.h"
#include "bake/art/Sprite.h"

namespace bake {

/// A folder of the application's art, and its pixels to a unit.
struct Quality {
    const char* folder;
    int scale;

    /// Where a file such as "menu/menu.png" goes.
    std::string pathOf(const std::string& file) const {
        return std::string("app/") + folder + '/' + file;
    }
    Pixmap fromFine(const Pixmap& fine) const { return scale == FINE_SCALE ? fine : fine.halved(); }
};

inline constexpr Quality QUALITIES[] = {{"sd", 1}, {"h960", FINE_SCALE}};

/// Pictures of the fine quality on one texture.
struct Packing {
    Pixmap texture;
    std::vector<Area> places;  ///< One for each picture; equal pictures share theirs.
};

/// A length of a place in units. Places lie on whole units, so nothing is lost.
inline int inUnits(int fine) {
    return fine / FINE_SCALE;
}

/// Throws a ContentError that names `file` when the pictures do not fit.
Packing pack(const std::vector<const Pixmap*>& pictures, const std::string& file);

/// Adds `path`.png and `path`.xml in both qualities, for a path such as "menu/menu".
void addAtlas(std::vector<Output>& outputs, const std::string& path,
              const std::vector<Sprite>& sprites);
/// Adds a file that is the same in both qualities.
void addToBoth(std::vector<Output>& outputs, const std::string& file, const Bytes& bytes);

Bytes xmlBytes(const pugi::xml_document& document);

}  // namespace bake
