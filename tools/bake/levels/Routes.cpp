// Rock above the ground: upper routes, tunnels and secret caves.

#include <algorithm>

#include "bake/levels/Draft.h"
#include "game/race/creator/ClassNames.h"
#include "game/race/view/WaterTheme.h"

namespace bake {
namespace {

using Points = std::vector<Vec2>;

// The depths of a landscape shape, which also choose its texture.
constexpr int BACK_WALL = 0, EARTH = 1, EARTH_IN_FRONT = 2, BOARDS = 3, BOARDS_IN_FRONT = 4;
constexpr int ARC_STEPS = 12;

void append(Points& outline, const Points& more) {
    outline.insert(outline.end(), more.begin(), more.end());
}

Points reversed(Points points) {
    std::ranges::reverse(points);
    return points;
}

/// The points strictly between `from` and `to` on half an ellipse that bulges to the left of the
/// way.
Points arc(Vec2 from, Vec2 to, double bulge) {
    const Vec2 half = (to - from) / 2;
    const Vec2 out = -half.normalized().perpendicular() * bulge;
    Points points;
    for (int i = 1; i < ARC_STEPS; ++i) {
        const double angle = PI * i / ARC_STEPS;
        points.push_back(from + half * (1 - std::cos(angle)) + out * std::sin(angle));
    }
    return points;
}

/// The sea bed's sand is painted to be added to the water, which a landscape shape is not. What
/// stands on it is made of the theme's third fill, the reef.
bool underWater(const Draft& draft) {
    return draft.settings["theme"].number() == WATER_THEME;
}

void addShape(Draft& draft, const Points& outline, int depth, int id = -1, bool solid = false) {
    draft.records.addLine(Phase::Landscape, ClassNames::LANDSCAPE, outline,
                          {{"layer", depth}, {"id", id}, {"physic", solid}});
}

/// Hides a hollow behind earth or boards until the player drives into `inside`.
void addCover(Draft& draft, Statement& statement, const Points& outline, const Rect& inside) {
    const int id = draft.newId();
    const bool boards = statement.flag("boards") || underWater(draft);
    addShape(draft, outline, boards ? BOARDS_IN_FRONT : EARTH_IN_FRONT, id);
    draft.records.addBox(Phase::Toggles, "ToggleE", inside, {{"id", id}});
}

/// A line through knots that are spread evenly over a stretch, at heights above the ground.
std::shared_ptr<Profile> lineAbove(const Profile& ground, Stretch stretch,
                                   const std::vector<double>& heights) {
    const auto line = std::make_shared<Profile>();
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const double x = stretch.at(static_cast<double>(i) / (heights.size() - 1));
        line->add(ground.at(x) - Vec2{0, heights[i]});
    }
    return line;
}

/// A slab of rock with rounded ends whose top is a road, and the cave that it roofs.
///
/// A car that falls short of a thin slab can stand on its tail against the front end, one wheel
/// over it and one under it, and push for ever without getting over. A `slippery` front end
/// gives no wheel a grip, so that such a car slides off it and drives on below.
void addSlab(Draft& draft, Statement& statement, std::shared_ptr<const Profile> deck,
             double thickness, bool slippery = false) {
    constexpr double SOLID_DEPTH = 30, WAIST = 45, SINK = 6, MOUTH = 90, NOSE_INSET = 8;
    const Stretch stretch{deck->first().x, deck->last().x};
    const Points top = deck->sample(stretch.from, stretch.to);
    Points underside = top;
    for (Vec2& point : underside) point.y += thickness;
    for (const Vec2 point : draft.ground.sample(stretch.from, stretch.to)) {
        if (point.y - deck->yAt(point.x) - thickness < Draft::HEADROOM) {
            statement.fail("no car fits under it " +
                           std::to_string(std::lround(point.x - stretch.from)) + " from its start");
        }
    }

    const Points front = arc(underside.front(), top.front(), thickness / 2);
    Points outline = top;
    append(outline, arc(top.back(), underside.back(), thickness / 2));
    append(outline, reversed(underside));
    draft.records.addSolid(top, SOLID_DEPTH,
                           std::prev(draft.frictionFrom.upper_bound(stretch.from))->second);
    Points rim = outline;
    append(rim, front);
    rim.insert(rim.end(), {top[0], (top[0] + top[1]) / 2});
    draft.records.addLine(Phase::Surface, ClassNames::GROUND, rim, {{"line", true}});
    // The rock lies just under the road, so that wheels touch only what counts as ground.
    for (std::size_t i = 0; i < top.size(); ++i) outline[i].y += 1;
    const int fill = underWater(draft) ? BOARDS : EARTH;
    if (slippery) {
        // The front end is drawn on its own, and its ground reaches a little into the rock.
        Points nose{underside.front()};
        append(nose, front);
        nose.push_back(outline.front());
        addShape(draft, nose, fill);
        draft.records.addSolid(nose, NOSE_INSET, 0, 0);
    } else {
        append(outline, front);
    }
    addShape(draft, outline, fill, -1, true);

    Points floor = draft.ground.sample(stretch.from, stretch.to);
    const auto cave = [&](double sink) {
        Points wall = underside;
        const Vec2 down{0, sink};
        append(wall, arc(underside.back(), floor.back() + down, -WAIST));
        for (const Vec2 point : reversed(floor)) wall.push_back(point + down);
        append(wall, arc(floor.front() + down, underside.front(), -WAIST));
        return wall;
    };
    if (!statement.flag("floating")) addShape(draft, cave(SINK), BACK_WALL);
    if (statement.flag("secret")) {
        const double x = stretch.from + MOUTH;
        addCover(draft, statement, cave(0),
                 Rect::fromEdges(x, deck->yAt(x) + thickness, x + MOUTH, draft.ground.yAt(x)));
    }
    draft.site = {stretch, std::move(deck)};
}

/// Girders that seem to carry a deck; cars drive through them.
void addPiers(Draft& draft, const Profile& deck, double thickness) {
    constexpr double SPACING = 380, WIDTH = 20, SINK = 3;
    constexpr int GIRDER = 1;
    const Stretch stretch{deck.first().x, deck.last().x};
    const double count = std::ceil(stretch.length() / SPACING);
    for (int i = 0; i < count; ++i) {
        const double x = stretch.at((i + 0.5) / count);
        const Points line{deck.at(x) + Vec2{0, thickness}, draft.ground.at(x) + Vec2{0, SINK}};
        draft.records.addLine(Phase::Mechanisms, ClassNames::PLANK, line,
                              {{"graphic", true}, {"shapeH", WIDTH}, {"type", GIRDER}});
    }
}

void upper(Draft& draft, Statement& statement) {
    constexpr double THICKNESS = 64;
    const Stretch stretch = draft.stretch(statement);
    std::vector<double> heights = statement.numbers("above", {260});
    if (heights.size() == 1) heights.push_back(heights[0]);
    const auto deck = lineAbove(draft.ground, stretch, heights);
    if (const auto kick = statement.option("kick")) deck->setLastSlope(-std::tan(toRadians(*kick)));
    addSlab(draft, statement, deck, THICKNESS, statement.flag("floating"));
    if (statement.flag("piers")) addPiers(draft, *deck, THICKNESS);
    draft.site.onDeck = true;
    draft.site.lip = stretch.to;
    draft.roofed.push_back(stretch);
}

void tunnel(Draft& draft, Statement& statement) {
    constexpr double KNOT_SPACING = 350;
    const Stretch stretch = draft.stretch(statement);
    const double thickness = statement.positive("thick", 240);
    const auto knots = 2 + static_cast<std::size_t>(stretch.length() / KNOT_SPACING);
    const std::vector<double> heights(knots, statement.positive("height", 230) + thickness);
    addSlab(draft, statement, lineAbove(draft.ground, stretch, heights), thickness);
    // Like the cave under an upper: low things may be scattered on its floor, tall ones may not.
    draft.roofed.push_back(stretch);
}

/// A mound that the road runs through, whose front comes off when the player enters it.
void secret(Draft& draft, Statement& statement) {
    constexpr double RIM = 12;
    const Profile& road = draft.surface(statement);
    const double x = draft.at(statement);
    const double half = statement.positive("width", 460) / 2;
    const double height = statement.positive("height", 190);
    const auto dome = [&](double inset) {
        Points line{road.at(x - half + inset)};
        append(line, arc(line.front(), road.at(x + half - inset), height - inset));
        line.push_back(road.at(x + half - inset));
        return line;
    };
    const auto hollow = [&](double inset) {
        Points outline = dome(inset);
        append(outline, reversed(road.sample(x - half + inset, x + half - inset)));
        return outline;
    };
    addShape(draft, hollow(0), BACK_WALL);
    draft.records.addLine(Phase::Landscape, ClassNames::GROUND, dome(0), {{"line", true}});
    const double y = road.yAt(x);
    addCover(draft, statement, hollow(RIM),
             Rect::fromEdges(x - half * 0.7, y - height * 0.6, x + half * 0.7, y));
    draft.site.from = x - half;
    draft.site.to = x + half;
    draft.occupied.push_back(draft.site);
}

void over(Draft& draft, Statement& statement) {
    draft.site = {draft.stretch(statement)};
}

}  // namespace

Commands routeCommands() {
    constexpr auto FURNISHING = Command::Kind::Furnishing;
    return {{"upper", {FURNISHING, upper}},
            {"tunnel", {FURNISHING, tunnel}},
            {"secret", {FURNISHING, secret}},
            {"over", {FURNISHING, over}}};
}

}  // namespace bake
