/*
 * Bakes one group of art into output files for the qualities of the game. Sprites and race cars
 * are rendered in parallel and packed into the group's atlas, and the cars' geometry goes into a
 * data file beside it. The same sprites, joined by the lone pictures, then supply the pivots and
 * layout points of the records. Lone pictures are measured here just for those records;
 * bakePicture renders and writes each of them separately. Names are checked across atlas and
 * pictures together before a record is built.
 */
#include "bake/art/Group.h"

#include "bake/Parallel.h"
#include "bake/art/Atlas.h"
#include "bake/art/RaceCar.h"
#include "engine/formats/Amf3.h"

namespace bake {

namespace {

/// Theme 2 has no record: the game takes theme 1's.
bool gameReadsRecord(std::string_view group) {
    static const std::set<std::string_view> GROUPS{"menu", "ingame_gui", "cars", "art", "explode0"};
    return GROUPS.contains(group) || (group.starts_with("theme") && group != "theme2");
}

std::string pictureName(const Element& picture) {
    return std::filesystem::path(picture.text("q:picture")).stem().string();
}

/// The game finds a flipbook's frames by prefix, so its name must begin no other.
void checkNames(const std::vector<Sprite>& sprites) {
    // Each pair is met in both orders, so testing one direction is enough. With a flipbook
    // "smoke", a picture "smoke_big" clashes, and so does another "smoke"; a plain picture "smoke"
    // beside a flipbook "smoke_big" does not.
    for (const Sprite& sprite : sprites) {
        for (const Sprite& other : sprites) {
            if (&sprite == &other) continue;
            if (other.flipbook ? !sprite.name.starts_with(other.name) : sprite.name != other.name) {
                continue;
            }
            throw sprite.source.error(sprite.name + " clashes with the " +
                                      (other.flipbook ? "flipbook " : "picture ") + other.name +
                                      " of " + other.source.sheet->file().string());
        }
    }
}

/// A lone picture's name and box, which need no rendering when it has a q:box.
Sprite measurePicture(const Element& picture) {
    // Without a q:box the ink itself has to give the box, which takes a full rendering.
    if (!picture.has("q:box")) return renderSprite(pictureName(picture), picture, {}, FINE_SCALE);
    const auto n = picture.blame([&] { return parseNumbers(picture.text("q:box"), 4, 4); });
    const double resolution = picture.number("q:resolution", 1);
    // Of the four numbers only the corner is kept, and there are no frames. The corner is
    // multiplied by q:resolution because bakeAtlasAndRecords divides each pivot by it.
    return {pictureName(picture), picture, {n[0] * resolution, n[1] * resolution}};
}

/// The pivots and the layout of one record.
struct Record {
    Value pivots = Value::object();
    Value layout = Value::object();

    void place(std::string_view name, const Element& element, const char* attribute) {
        const auto at = element.blame([&] { return parseNumbers(element.text(attribute), 2, 2); });
        layout.set(name, pointValue({at[0], at[1]}));
    }
};

}  // namespace

// The order of the steps matters: `all` first holds what belongs in the atlas, and grows by the
// lone pictures only after the atlas is added.
std::vector<Output> Group::bakeAtlasAndRecords() const {
    std::vector<Sprite> all(sprites.size());
    // Each task writes to its own slot of a vector sized beforehand, so no lock is needed and the
    // sprites keep the order of the sheets.
    parallelFor(sprites.size(), [&](std::size_t index) {
        const Element& sprite = sprites[index];
        all[index] = renderSprite(std::string(sprite.text("q:sprite")), sprite, {}, FINE_SCALE);
    });
    // RaceCar has no default constructor, so the slots are optionals that the tasks fill.
    std::vector<std::optional<RaceCar>> raceCars(cars.size());
    parallelFor(cars.size(), [&](std::size_t index) { raceCars[index].emplace(Car(cars[index])); });
    Value geometry;
    for (std::size_t index = 0; index < cars.size(); ++index) {
        // Only the sprites are moved out; the geometry stays in place for the next line.
        std::ranges::move(raceCars[index]->sprites, std::back_inserter(all));
        geometry.set(cars[index].text("q:car"), raceCars[index]->geometry);
    }

    std::vector<Output> outputs;
    const std::string folder = name + '/';
    if (!all.empty()) addAtlas(outputs, folder + name, all);
    if (!cars.empty()) addToBoth(outputs, folder + "all_cars.data", Amf3::write(geometry));

    // Appended after addAtlas, so these get pivots and name checks but no place in the atlas.
    for (const Element& picture : pictures) all.push_back(measurePicture(picture));
    checkNames(all);

    // The group's own record exists from the start, so it is written even when nothing is put into
    // it, unless it is erased below.
    std::map<std::string, Record> records{{name, {}}};
    for (const Sprite& sprite : all) {
        const Element& source = sprite.source;
        // The first sprite that names a new q:record creates that record.
        Record& record =
            records[source.has("q:record") ? std::string(source.text("q:record")) : name];
        // Sprites drawn at a higher q:resolution have larger boxes, so the division brings their
        // pivots back to the common units.
        record.pivots.set(sprite.name,
                          pointValue(sprite.pivot() / source.number("q:resolution", 1)));
        if (source.has("q:at")) record.place(sprite.name, source, "q:at");
    }
    for (const Element& layout : layouts) records[name].place(layout.text("name"), layout, "at");
    // Drops just the record under the group's own name; those that q:record put under other names
    // are still written.
    if (!gameReadsRecord(name)) records.erase(name);
    for (const auto& [recordName, record] : records) {
        const Value value = Value::object({{"pivots", record.pivots}, {"layout", record.layout}});
        addToBoth(outputs, folder + recordName + ".data", Amf3::write(value));
    }
    return outputs;
}

// Renders once at the finer scale and derives the pixels of each quality from that one rendering.
std::vector<Output> Group::bakePicture(const Element& picture) const {
    const Sprite sprite = renderSprite(pictureName(picture), picture, {}, FINE_SCALE);
    const Pixmap& fine = sprite.frames[0].pixmap;
    if (sprite.flipbook) throw picture.error("a lone picture cannot be a flipbook");
    // A side of exactly 2048 pixels still passes; at 2 pixels to a unit that is the 1024 units of
    // the message.
    if (std::max(fine.width, fine.height) > MAX_PICTURE_SIZE) {
        throw picture.error(sprite.name + " is larger than " +
                            std::to_string(MAX_PICTURE_SIZE / FINE_SCALE) + " units");
    }
    const std::string file = name + '/' + std::string(picture.text("q:picture"));
    const bool jpeg = file.ends_with(".jpg");
    std::vector<Output> outputs;
    for (const Quality& quality : QUALITIES) {
        const Pixmap pixmap = quality.fromFine(fine);
        // A name ending in .jpg or .png is kept and any other gets .png added, so "sky" becomes
        // "sky.png".
        outputs.push_back({quality.pathOf(jpeg || file.ends_with(".png") ? file : file + ".png"),
                           jpeg ? pixmap.jpeg() : pixmap.png()});
    }
    return outputs;
}

}  // namespace bake
