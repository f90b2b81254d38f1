/*
 * Draws the marked elements of some sheets onto one labelled PNG page, for looking at them without
 * baking. The arguments are read first, then the fonts are set, the elements collected and each
 * one rendered in parallel into a list of cells. Cars, armatures and sprites get different cells,
 * but nearly all pass through the same framing step, which lays guide marks over the raster.
 * Finally the lists are joined in their original order, set in rows and written as one picture.
 */
#include "bake/art/Preview.h"

#include "bake/Files.h"
#include "bake/Parallel.h"
#include "bake/art/RaceCar.h"
#include "bake/art/Skeleton.h"

namespace bake {

namespace {

constexpr int PAGE_WIDTH = 2000;  // pixels
constexpr int GAP = 10;
constexpr int LABEL_SIZE = 15;
constexpr int ARMATURE_FRAMES = 4;
constexpr const char* MARK_COLOR = "#FF00C8";

/// One picture of the page, under its label.
struct Cell {
    std::string label;
    Pixmap pixmap;
};

/// Draws `top` over `page`, where it must fit.
void blend(Pixmap& page, const Pixmap& top, int left, int upper) {
    // Both pictures are premultiplied, so the page is dimmed by what the top lets through and the
    // top is added. Under alpha 51 a page value of 200 becomes 200 * 204 / 255 = 160. A channel
    // never exceeds its alpha, so the sum stays within 255 and does not carry into the next
    // channel.
    for (int y = 0; y < top.height; ++y) {
        for (int x = 0; x < top.width; ++x) {
            std::uint32_t& pixel = page.at(left + x, upper + y);
            const std::uint32_t through = 0xFF - (top.at(x, y) >> 24);
            std::uint32_t below = 0;
            for (const int shift : {0, 8, 16, 24}) {
                below |= (pixel >> shift & 0xFF) * through / 0xFF << shift;
            }
            pixel = top.at(x, y) + below;
        }
    }
}

Drawing drawingOf(const std::string& markup) {
    Drawing drawing;
    drawing.body().append_buffer(markup.data(), markup.size());
    return drawing;
}

std::string line(const std::string& path, const std::string& color) {
    return "<path fill='none' stroke-width='.7' stroke='" + color + "' d='" + path + "'/>";
}

std::string cross(Vec2 at, const std::string& color = MARK_COLOR) {
    // The relative moves draw a bar from -3 to 3 across, go back to the middle and up 3, then draw
    // the bar from -3 to 3 down.
    return line('M' + format(std::vector{at.x, at.y}) + "m-3 0h6m-3-3v6", color);
}

/// Renders drawings into cells.
struct Studio {
    // Pixels to a unit, for everything except the labels.
    int zoom;

    /// A raster in a box, with marks over it.
    Pixmap framed(const Raster& raster, const Rect& box, const std::string& marks) const {
        // Rendering the marks into the box sets the size of the cell, since a given box is not
        // trimmed. The raster must lie within that box, because blend does not check its bounds. A
        // raster at x 5 in a box from -1 lands at pixel 12 with zoom 2. Rounding guards against a
        // difference that falls just short of a whole number.
        Pixmap marked = render(drawingOf(marks), box, zoom).pixmap;
        Pixmap pixmap(marked.width, marked.height);
        blend(pixmap, raster.pixmap, static_cast<int>(std::lround((raster.box.x - box.x) * zoom)),
              static_cast<int>(std::lround((raster.box.y - box.y) * zoom)));
        blend(pixmap, marked, 0, 0);
        return pixmap;
    }

    std::vector<Cell> sprite(const std::string& name, const Element& element) const {
        const Sprite sprite = renderSprite(name, element, {}, zoom);
        const std::string label =
            name + ' ' + format(sprite.box.width) + 'x' + format(sprite.box.height);
        // A tile is shown repeated, with no marks. At 300 pixels wide it appears three times, 900
        // in all; at 1800 the width is max(2000, 2250) = 2250, one and a quarter tiles.
        if (element.has("q:tile")) {
            const Pixmap& tile = sprite.frames[0].pixmap;
            // A long strip is repeated only far enough to show its seam.
            const int width = std::min(3 * tile.width, std::max(PAGE_WIDTH, tile.width * 5 / 4));
            // A tile that repeats only along x gets one row; any other gets two, so that its
            // horizontal seam shows too.
            const int rows = element.text("q:tile") == "x" ? 1 : 2;
            Pixmap tiles(width, rows * tile.height);
            for (int y = 0; y < tiles.height; ++y) {
                for (int x = 0; x < width; ++x) {
                    tiles.at(x, y) = tile.at(x % tile.width, y % tile.height);
                }
            }
            return {{label, tiles}};
        }
        std::vector<Cell> cells;
        for (const Raster& frame : sprite.frames) {
            // The first cell carries the name and size, the later ones their frame number from 1.
            // All frames share the sprite's box, so they line up, and the cross marks the origin.
            cells.push_back({cells.empty() ? label : std::to_string(cells.size()),
                             framed(frame, sprite.box, cross({}))});
        }
        return cells;
    }

    std::vector<Cell> armature(const Element& element) const {
        std::vector<Raster> frames(ARMATURE_FRAMES);
        // Four moments are rendered, at times 0, 0.25, 0.5 and 0.75, each into its own slot.
        parallelFor(frames.size(), [&](std::size_t frame) {
            Pose pose = armaturePose(element, Pose::Kind::SNAPSHOT);
            pose.time = static_cast<double>(frame) / ARMATURE_FRAMES;
            frames[frame] = render(expand(element, pose), {}, zoom);
        });
        // Each frame was trimmed to its own ink, so a common box is needed to keep the drawing
        // from jumping between cells. It starts as 3 units around the origin, the reach of the
        // cross.
        Rect box = Rect{}.inflated(3);
        for (const Raster& frame : frames) box = box.united(frame.box);
        std::vector<Cell> cells;
        for (const Raster& frame : frames) {
            cells.push_back({cells.empty() ? armatureName(element) : std::to_string(cells.size()),
                             framed(frame, box, cross({}))});
        }
        return cells;
    }

    /// The car as the race shows it, with its marks, and then its armature.
    std::vector<Cell> car(const Car& car) const {
        // The marks are given in the car's own units, so each is multiplied by this scale to fit
        // the race drawing.
        const double scale = car.raceScale;
        std::string label = "race, wheel radii",
                    marks = cross({}) + cross(car.fire * scale, "#F80");
        // Builds the race sprites just to read the wheels. A wheel's box is a square around its
        // axle, so half its width is the radius: 24 wide means 12.
        for (const Sprite& sprite : RaceCar(car).sprites) {
            if (sprite.source.has("q:wheel")) label += ' ' + format(sprite.box.width / 2);
        }
        for (const Car::Piece& piece : car.pieces) marks += cross(piece.origin * scale, "#0FF");
        std::vector<double> corners;
        // Flattened into one list of x and y; in path data, pairs that follow the first one after
        // M are lines.
        for (const Vec2 corner : car.outline) {
            corners.insert(corners.end(), {corner.x * scale, corner.y * scale});
        }
        if (!corners.empty()) marks += line('M' + format(corners) + 'Z', MARK_COLOR);
        // The ground line is far longer than a car, and framing cuts it at the box.
        marks +=
            line("M-999 " + format(car.element.number("q:ground", 0) * scale) + "H999", "#0F0");

        const Pose pose{.race = true, .transform = Matrix::scaling(scale, scale)};
        const Raster raster = render(expand(car.element, pose), {}, zoom);
        std::vector<Cell> cells = armature(car.element);
        // The box comes from the car's ink plus 6 units, so marks farther out are cut off. This
        // cell goes before those of the armature.
        cells.insert(cells.begin(), {label, framed(raster, raster.box.inflated(6), marks)});
        return cells;
    }
};

Pixmap labelPicture(const std::string& label) {
    Drawing drawing = drawingOf(
        "<text font-family='Source Sans Pro' fill='#FFF' stroke='#2A1524' stroke-width='2.5' "
        "stroke-linejoin='round' paint-order='stroke' font-size='" +
        std::to_string(LABEL_SIZE) + "'/>");
    // Set as text on the node, not pasted into the markup, so that characters such as & or < in a
    // name cannot break the XML.
    drawing.body().first_child().text().set(label.c_str());
    return render(drawing, {}, 1).pixmap;
}

/// Sets the cells in rows.
Pixmap layOut(const std::vector<Cell>& cells, std::uint32_t background) {
    // The first pass places the cells and finds the size of the page; drawing has to wait until
    // that size is known.
    constexpr int LABEL_HEIGHT = LABEL_SIZE + 6;
    std::vector<Pixmap> labels;
    std::vector<Area> places;
    int x = GAP, y = GAP, right = GAP, bottom = GAP;
    for (const Cell& cell : cells) {
        labels.push_back(labelPicture(cell.label));
        const int width = std::max(cell.pixmap.width, labels.back().width);
        // A cell wraps when it would pass the page width. After one of 1200 pixels x is 1220, so
        // one of 900 would end at 2120 and goes to the next row. The first cell of a row never
        // wraps, so an overwide one widens the page instead.
        if (x > GAP && x + width > PAGE_WIDTH) {
            x = GAP;
            y = bottom;
        }
        places.push_back({x, y});
        x += width + GAP;
        right = std::max(right, x);
        // The lowest end of all cells so far, gap included, which is where the next row starts.
        bottom = std::max(bottom, y + LABEL_HEIGHT + cell.pixmap.height + GAP);
    }
    Pixmap page(right, bottom);
    std::ranges::fill(page.pixels, 0xFF000000 | background);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        blend(page, labels[index], places[index].x, places[index].y);
        blend(page, cells[index].pixmap, places[index].x, places[index].y + LABEL_HEIGHT);
    }
    return page;
}

}  // namespace

bool preview(const Sources& sources, const std::vector<std::string>& arguments) {
    std::map<std::string, std::string> options{
        {"--zoom", "2"}, {"--background", "#8FB4CF"}, {"--only", ""}};
    std::vector<std::string> files;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // A known option takes the next argument as its value, whatever that is; an option at the
        // very end has none and makes the call fail. Everything else counts as a file.
        if (const auto option = options.find(*argument); option == options.end()) {
            files.push_back(*argument);
        } else if (++argument != arguments.end()) {
            option->second = *argument;
        } else {
            return false;
        }
    }
    const std::string& background = options["--background"];
    // At least one sheet and the page are needed, and the page comes last.
    if (files.size() < 2 || !files.back().ends_with(".png") || !background.starts_with('#')) {
        return false;
    }
    const std::filesystem::path page = std::filesystem::absolute(files.back());
    files.pop_back();

    // Has to come before the first rendering of text, labels included.
    useFonts(sources.fonts);
    // Rounded and then held within 1 to 16: 2.6 becomes 3 and 40 becomes 16.
    const Studio studio{
        static_cast<int>(std::clamp(std::round(parseNumber(options["--zoom"])), 1.0, 16.0))};
    SheetLibrary library(sources.content / "art");
    std::vector<std::pair<Element, std::string>> drawings;
    for (const std::string& file : files) {
        for (const char* mark : {"q:car", "q:armature", "q:sprite", "q:picture", "q:embedded"}) {
            for (const Element& element : library.load(file).marked(mark)) {
                const std::string name(element.text(mark));
                // Only drawings whose names begin with the value of --only are kept.
                if (name.starts_with(options["--only"])) drawings.emplace_back(element, name);
            }
        }
    }

    std::vector<std::vector<Cell>> rendered(drawings.size());
    // Every drawing fills its own list, so the page keeps the order of the sheets and marks
    // however the tasks finish.
    parallelFor(drawings.size(), [&](std::size_t index) {
        const Element& element = drawings[index].first;
        rendered[index] = element.blame([&] {
            // Tested first because Studio::car also draws the armature of the same element.
            if (element.has("q:car")) return studio.car(Car(element));
            if (element.has("q:armature")) return studio.armature(element);
            return studio.sprite(drawings[index].second, element);
        });
    });
    std::vector<Cell> cells;
    for (auto& list : rendered) std::ranges::move(list, std::back_inserter(cells));
    // Without its '#' the colour is read as hexadecimal, which already matches the RRGGBB layout
    // of a pixel.
    updateFile(page, layOut(cells, std::stoul(background.substr(1), nullptr, 16)).png());
    return true;
}

}  // namespace bake
