/*
 * Packs the rasters of sprites onto one texture and describes each place in XML. The frames of the
 * sprites are listed by addAtlas, which has pack find their places once at the fine scale and
 * derives both qualities from that layout: the texture is kept or halved, and the attributes are
 * scaled. Cells are laid out in whole units, border included, which is what lets one layout serve
 * both scales. Entries, pictures and places run in the same order, and the first two point into
 * the caller's sprites.
 */
#include "bake/art/Atlas.h"

#include <stb_rect_pack.h>

#include <sstream>

namespace bake {

namespace {

/// Around every picture, in pixels of the coarse quality: its own edge, drawn out.
constexpr int BORDER = 1;
// In units rather than pixels, as are the cells that place arranges.
constexpr int MAX_SIDE = MAX_ATLAS_SIZE / FINE_SCALE;

/// One picture of an atlas.
struct Entry {
    std::string name;
    const Sprite* sprite;
    const Raster* raster;
};

/// Places the cells on a sheet of this width; returns the height used, or nothing if they overflow.
std::optional<int> place(std::vector<stbrp_rect>& cells, int width) {
    // stb_rect_pack wants at least as many nodes as the target is wide; with fewer it may round
    // widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, MAX_SIDE, nodes.data(), width);
    if (!stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()))) return {};
    int height = 0;
    for (const stbrp_rect& cell : cells) height = std::max(height, cell.y + cell.h);
    return height;
}

void describe(pugi::xml_node node, const Entry& entry, const Area& area, int scale) {
    const auto set = [&](const char* name, double units) {
        setAttribute(node, name, format(units * scale));
    };
    setAttribute(node, "name", entry.name);
    set("x", inUnits(area.x));
    set("y", inUnits(area.y));
    set("width", inUnits(area.width));
    set("height", inUnits(area.height));
    const Rect& frame = entry.sprite->box;
    const Rect& ink = entry.raster->box;
    // The frame tells where the ink lies within the full box. With a box of 40 by 40 from (0, 0)
    // and ink from (10, 5), frameX is -10 and frameY is -5 at scale 1. Empty ink has no corner to
    // measure from and gets 0.
    if (ink != frame) {
        set("frameX", ink.empty() ? 0 : frame.x - ink.x);
        set("frameY", ink.empty() ? 0 : frame.y - ink.y);
        set("frameWidth", frame.width);
        set("frameHeight", frame.height);
    }
    set("pivotX", entry.sprite->pivot().x);
    set("pivotY", entry.sprite->pivot().y);
}

}  // namespace

Packing pack(const std::vector<const Pixmap*>& pictures, const std::string& file) {
    std::vector<stbrp_rect> cells;
    std::vector<std::size_t> cellOf;
    for (const Pixmap* picture : pictures) {
        const auto same = std::ranges::find_if(
            cells, [&](const stbrp_rect& cell) { return *pictures[cell.id] == *picture; });
        const int index = static_cast<int>(cellOf.size());
        cellOf.push_back(same - cells.begin());
        if (same != cells.end()) continue;
        stbrp_rect& cell = cells.emplace_back();
        // The id leads from a cell back to its first picture, for the comparison above. The packer
        // returns the cells in the order given, so the indices in cellOf stay valid.
        cell.id = index;
        cell.w = picture->width / FINE_SCALE + 2 * BORDER;
        cell.h = picture->height / FINE_SCALE + 2 * BORDER;
    }

    for (int width = 64; width <= MAX_SIDE; width *= 2) {
        const std::optional<int> height = place(cells, width);
        // Takes the first width that the height does not exceed: if a width of 128 needs a height
        // of 150, 256 is tried next. The texture keeps the height used, which need not be a power
        // of two.
        if (!height || *height > width) continue;
        Packing packing{Pixmap(width * FINE_SCALE, *height * FINE_SCALE), {}};
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            const stbrp_rect& cell = cells[cellOf[index]];
            const Area area{(cell.x + BORDER) * FINE_SCALE, (cell.y + BORDER) * FINE_SCALE,
                            pictures[index]->width, pictures[index]->height};
            packing.texture.paste(*pictures[index], area.x, area.y, BORDER * FINE_SCALE);
            packing.places.push_back(area);
        }
        return packing;
    }
    throw ContentError(file, "the atlas does not fit into " + std::to_string(MAX_SIDE) +
                                 " units a side; make the largest sprites lone pictures");
}

void addAtlas(std::vector<Output>& outputs, const std::string& path,
              const std::vector<Sprite>& sprites) {
    // Stands in for frames without ink; as these are all equal, they share one cell.
    const Pixmap blank(FINE_SCALE, FINE_SCALE);
    std::vector<Entry> entries;
    std::vector<const Pixmap*> pictures;
    for (const Sprite& sprite : sprites) {
        int frame = 0;
        for (const Raster& raster : sprite.frames) {
            // Frame 3 of a flipbook named smoke becomes smoke03.
            const std::string digits = (frame < 10 ? "0" : "") + std::to_string(frame);
            entries.push_back({sprite.name + (sprite.flipbook ? digits : ""), &sprite, &raster});
            pictures.push_back(raster.box.empty() ? &blank : &raster.pixmap);
            ++frame;
        }
    }
    // The result is dereferenced, so there has to be at least one sprite.
    const Sprite& largest = *std::ranges::max_element(
        sprites, {}, [](const Sprite& sprite) { return sprite.box.width * sprite.box.height; });
    const Packing packing =
        pack(pictures, path + ".png (its largest sprite is " + largest.name + " of " +
                           largest.source.sheet->file().string() + ')');

    for (const Quality& quality : QUALITIES) {
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("TextureAtlas");
        setAttribute(root, "imagePath", path.substr(path.rfind('/') + 1) + ".png");
        for (std::size_t index = 0; index < entries.size(); ++index) {
            describe(root.append_child("SubTexture"), entries[index], packing.places[index],
                     quality.scale);
        }
        outputs.push_back({quality.pathOf(path + ".png"), quality.fromFine(packing.texture).png()});
        outputs.push_back({quality.pathOf(path + ".xml"), xmlBytes(document)});
    }
}

void addToBoth(std::vector<Output>& outputs, const std::string& file, const Bytes& bytes) {
    for (const Quality& quality : QUALITIES) outputs.push_back({quality.pathOf(file), bytes});
}

Bytes xmlBytes(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
    return toBytes(out.str());
}

}  // namespace bake
