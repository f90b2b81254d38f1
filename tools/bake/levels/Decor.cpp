// Pictures on the ground and in it.

#include <algorithm>
#include <random>

#include "bake/levels/Draft.h"

namespace bake {
namespace {

using Role = Scenery::Role;

/// How far an upright picture's foot may be in the ground at one end.
constexpr double MOST_SUNK = 12;
// Used with a minus sign as `above`. As y grows downwards and put() subtracts `above`, -85 places
// a picture 85 below the ground line.
constexpr double USUAL_DEPTH = 85;

/// A picture at its place.
struct Placing {
    std::string name;
    Scenery art;
    double x = 0;
    double scale = 1;
    bool flip = false;
    bool front = false;
    double above = 0;
    // Pictures placed by hand take theirs from the statement; scattered ones keep -1.
    int id = -1;

    // The width is centred on x: a picture 100 wide at scale 1.2 and x 500 covers 440 to 560.
    Stretch footprint() const { return {x - art.width * scale / 2, x + art.width * scale / 2}; }

    /// How far the ground under the middle rises above the line between the ends of the foot.
    double hump(const Profile& road) const {
        const auto [from, to] = footprint();
        // Positive on a crest and negative in a dip, because a smaller y is higher. With ends at
        // 100 and 104 and the middle at 90 it is 102 - 90 = 12, which MOST_SUNK just allows.
        return (road.yAt(from) + road.yAt(to)) / 2 - road.yAt(x);
    }

    double unevenness(const Profile& road) const {
        const auto [from, to] = footprint();
        // The lowest point has the greatest y, so this is the height difference under the foot and
        // not below zero.
        return road.lowest(from, to) - road.highest(from, to);
    }
};

/// Small things lean with the slope; the others stand upright on the lowest ground under them.
void put(Draft& draft, const Profile& road, const Placing& placing) {
    const Stretch foot = placing.footprint();
    const bool leans = placing.art.role == Role::Small;
    const bool buried = placing.art.role == Role::Buried;
    const double chord = (road.yAt(foot.from) + road.yAt(foot.to)) / 2;
    // The max takes the lower of two heights. In a dip that is the ground in the middle; on a
    // crest it is the line between the ends, so the middle sinks in rather than the ends hanging
    // in the air.
    const double y = leans ? std::max(chord, road.yAt(placing.x)) : road.lowest(foot.from, foot.to);
    draft.records.add(buried ? Phase::Overlay : Phase::BackDecor, placing.name,
                      {placing.x, y - placing.above},
                      {{"rotation", leans ? road.angleAt(placing.x, foot.length()) * 180 / PI : 0},
                       {"scaleX", placing.flip ? -placing.scale : placing.scale},
                       {"scaleY", placing.scale},
                       {"front", placing.front},
                       {"id", placing.id}});
    // Buried pictures take up no room on the surface, so others may stand over them.
    if (!buried) draft.occupied.push_back(foot);
}

void defineDecor(Draft& draft, Statement& statement) {
    static const std::map<std::string, Role> ROLES{{"small", Role::Small},
                                                   {"middling", Role::Middling},
                                                   {"landmark", Role::Landmark},
                                                   {"buried", Role::Buried}};
    Scenery& art = draft.scenery[statement.word("name")];
    art.width = statement.positive("width");
    art.role = lookUp(ROLES, statement.word("role"), statement);
    // A landmark weighs 0 unless told otherwise, which keeps it out of scatterings; it is then
    // placed with `decor`.
    art.weight = statement.option("weight", art.role == Role::Landmark ? 0 : 1);
}

void decor(Draft& draft, Statement& statement) {
    Placing placing{.name = statement.word("name")};
    placing.art = lookUp(draft.scenery, placing.name, statement);
    placing.scale = statement.positive("scale", 1);
    placing.flip = statement.flag("flip");
    placing.front = statement.flag("front");
    placing.above = statement.option("above", placing.art.role == Role::Buried ? -USUAL_DEPTH : 0);
    placing.id = draft.switchOf(statement);
    const double middle = draft.at(statement);
    const int count = statement.count("count", 1);
    // By default the pictures of a row stand edge to edge, as the spacing is their scaled width.
    const double spacing = statement.positive("spacing", placing.art.width * placing.scale);
    for (int i = 0; i < count; ++i) {
        // Centres the row on `middle`: around 500 with spacing 100, three stand at 400, 500 and
        // 600, two at 450 and 550. Nothing checks whether they fit, unlike in strew().
        placing.x = middle + (i - (count - 1) / 2.0) * spacing;
        put(draft, draft.surface(statement), placing);
    }
}

/// Walks along a stretch and puts down whichever of the pictures fits there.
void strew(Draft& draft, const Profile& road, Stretch stretch, double spacing,
           const std::vector<std::string>& names) {
    constexpr int TRIES = 6;
    constexpr double STEEPEST = toRadians(32);
    // The generator's own numbers are the same everywhere; those of a distribution are not.
    std::mt19937 generator(static_cast<unsigned>(std::abs(stretch.from) + spacing));
    const auto between = [&](double low, double high) {
        return std::lerp(low, high, static_cast<double>(generator()) / generator.max());
    };
    const auto weightOf = [&](const std::string& name) { return draft.scenery.at(name).weight; };
    double total = 0;
    for (const std::string& name : names) total += weightOf(name);
    const auto pick = [&] {
        // Picks in proportion to weight: with weights 1 and 3, a roll of 2.5 drops to 1.5 and then
        // below 0, which takes the second name.
        double roll = between(0, total);
        for (const std::string& name : names) {
            if ((roll -= weightOf(name)) < 0) return name;
        }
        // Reached when the roll equals the total, as between() can return its upper end.
        return names.back();
    };
    const auto fits = [&](const Placing& placing) {
        const Stretch foot = placing.footprint();
        if (foot.from < stretch.from || foot.to > stretch.to) return false;
        if (std::abs(road.angleAt(placing.x, foot.length())) > STEEPEST) return false;
        // Buried pictures go into the main ground and no other surface. They skip the tests below,
        // since they may lie under what stands there.
        if (placing.art.role == Role::Buried) return &road == &draft.ground;
        const auto inTheWay = [&](const Stretch& other) { return other.overlaps(foot); };
        if (&road == &draft.ground && std::ranges::any_of(draft.occupied, inTheWay)) return false;
        // One that leans with the slope sinks its middle into a crest, such as the lip of a jump.
        if (placing.art.role == Role::Small) return placing.hump(road) <= MOST_SUNK;
        // Small pictures have returned by now, so roofed stretches are closed to the upright ones
        // alone.
        if (&road == &draft.ground && std::ranges::any_of(draft.roofed, inTheWay)) return false;
        return placing.unevenness(road) <= MOST_SUNK;
    };

    std::string previous;
    // Steps vary around the spacing: 170 gives 76.5 to 263.5. A spot where the tries run out stays
    // empty.
    for (double x = stretch.from; x < stretch.to; x += spacing * between(0.45, 1.55)) {
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            Placing placing{.name = pick(), .x = x, .scale = between(0.85, 1.15)};
            placing.art = draft.scenery.at(placing.name);
            // Middling pictures are not mirrored, and the short circuit means that they draw no
            // number for it.
            placing.flip = placing.art.role != Role::Middling && between(0, 1) < 0.5;
            if (placing.art.role == Role::Buried) placing.above = -USUAL_DEPTH * between(0.7, 1.4);
            // Avoids the same picture twice running, unless it is the sole choice.
            if ((placing.name == previous && names.size() > 1) || !fits(placing)) continue;
            put(draft, road, placing);
            previous = placing.name;
            break;
        }
    }
}

/// Waits until everything that is placed by hand stands, and keeps clear of it.
void scatter(Draft& draft, Statement& statement) {
    std::vector<std::string> names;
    while (statement.hasWords()) {
        names.push_back(statement.word("name"));
        // A zero weight could not be drawn in proportion, so naming such a picture is an error,
        // while the default list below passes over it.
        if (lookUp(draft.scenery, names.back(), statement).weight <= 0) {
            statement.fail(names.back() + " has no weight, and is placed by hand");
        }
    }
    if (names.empty()) {
        for (const auto& [name, art] : draft.scenery) {
            if (art.weight > 0) names.push_back(name);
        }
    }
    if (names.empty()) statement.fail("the theme lists nothing to scatter");
    const Profile* road = &draft.surface(statement);
    // The surface, stretch and spacing are read from the statement now, and just the strewing is
    // put off. `draft` is held by reference and must outlive the closure.
    draft.scatterings.push_back([&draft, road, names, keptAlive = draft.site.deck,
                                 stretch = draft.stretch(statement),
                                 spacing = statement.positive("spacing", 170)] {
        strew(draft, *road, stretch, spacing, names);
    });
}

}  // namespace

// `decor` and `scatter` look names up in draft.scenery, which `defdecor` fills, so the definitions
// have to run first.
Commands decorCommands() {
    return {{"defdecor", {Command::Kind::Setup, defineDecor}},
            {"decor", {Command::Kind::Furnishing, decor}},
            {"scatter", {Command::Kind::Furnishing, scatter}}};
}

}  // namespace bake
