#include "bake/levels/World.h"

#include <algorithm>

#include "bake/levels/Draft.h"
#include "game/race/creator/ClassNames.h"

namespace bake {
namespace {

// The plateaus reach beyond the widest view from the walls.
constexpr double PLATEAU = 16000;
constexpr double CLIFF_WIDTH = 360, CLIFF_HEIGHT = 620;
constexpr double RUN_OUT = 1400;
constexpr double SKY_HEIGHT = 2500;  // above the highest ground
constexpr double THICKNESS = 300;
constexpr double FILL_DEPTH = 2500;  // below the lowest ground

// The camera's bottom edge, measured down from the road.
constexpr double PATH_STEP = 50;
constexpr double USUAL_DEPTH = 165;  // clear of the buttons
constexpr double GREATEST_DEPTH = 270;
constexpr double LEAST_DEPTH = 50;
constexpr double SEEN_AHEAD = 520, DEPTH_AHEAD = 60;

/// Between the walls, which stand where the cliffs get too steep to climb.
Stretch arena(const Profile& ground) {
    constexpr double INSET = PLATEAU + 0.85 * CLIFF_WIDTH;
    return {ground.first().x + INSET, ground.last().x - INSET};
}

/// Calls `add` with the points of each part of a stretch that has one value.
template <class T, class Add>
void forEachPart(const Profile& ground, Stretch stretch, const std::map<double, T>& from, Add add) {
    for (auto part = from.begin(); part != from.end(); ++part) {
        const auto next = std::next(part);
        const double left = std::max(part->first, stretch.from);
        const double right = next == from.end() ? stretch.to : next->first;
        if (right > left) add(ground.sample(left, right), part->second);
    }
}

void blur(std::vector<Vec2>& points, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        const std::vector<Vec2> old = points;
        for (std::size_t i = 1; i + 1 < old.size(); ++i) {
            points[i].y = (old[i - 1].y + old[i].y + old[i + 1].y) / 3;
        }
    }
}

/// Low enough to show the road ahead, too smooth to follow its bumps, and never above a car.
std::vector<Vec2> cameraPath(const Draft& draft, Stretch stretch) {
    const auto road = [&](double x) {
        x = std::clamp(x, stretch.from, stretch.to);
        for (const auto& deck : draft.bridges) {
            if (x > deck->first().x && x < deck->last().x) return deck->yAt(x);
        }
        return draft.ground.yAt(x);
    };
    const auto lowestWay = [&](double x) {
        const auto covers = [x](const Stretch& pit) { return x > pit.from && x < pit.to; };
        return std::ranges::any_of(draft.sealedPits, covers) ? road(x) : draft.ground.yAt(x);
    };
    std::vector<Vec2> path;
    for (double x = stretch.from - PATH_STEP; x < stretch.to + 2 * PATH_STEP; x += PATH_STEP) {
        double y = road(x) + USUAL_DEPTH;
        for (double ahead = 0; ahead < SEEN_AHEAD; ahead += PATH_STEP) {
            y = std::max(y, road(x + ahead) + DEPTH_AHEAD);
        }
        path.push_back({x, y});
    }
    for (const int passes : {30, 20, 12, 8, 8, 6}) {
        for (Vec2& point : path) {
            point.y = std::min(point.y, road(point.x) + GREATEST_DEPTH);
            point.y = std::max(point.y, lowestWay(point.x) + LEAST_DEPTH);
        }
        blur(path, passes);
    }
    return path;
}

/// Where a flight leaves the ground's path far below, a second path goes up with the car, which
/// would otherwise shrink to a speck. The camera takes whichever is next below the car.
std::vector<Vec2> flightPath(const Draft& draft, const Flight& flight,
                             const std::vector<Vec2>& groundPath) {
    constexpr double BELOW_CAR = 750, WORTHWHILE_LIFT = 300;
    constexpr double SLOW_CAR = 0.9;  // of the pace
    const Vec2 velocity = flight.velocity * SLOW_CAR;
    std::vector<Vec2> path;
    double lift = 0;
    for (std::size_t i = 1; i < groundPath.size(); ++i) {
        const Vec2 below = groundPath[i];
        const double t = (below.x - flight.lip.x) / velocity.x;
        if (t < 0) continue;
        const double carY = flight.lip.y + (velocity.y + draft.gravity() * t / 2) * t;
        if (carY + BELOW_CAR < below.y) {
            if (path.empty()) path.push_back(groundPath[i - 1]);
            path.push_back({below.x, carY + BELOW_CAR});
            lift = std::max(lift, below.y - path.back().y);
        } else if (!path.empty()) {
            path.push_back(below);
            break;
        }
    }
    return lift > WORTHWHILE_LIFT ? path : std::vector<Vec2>{};
}

void addCameraPaths(Draft& draft, Stretch stretch) {
    const auto add = [&](const std::vector<Vec2>& path) {
        draft.records.addLine(Phase::Ground, ClassNames::GROUND, path, {{"camera", true}});
    };
    const std::vector<Vec2> groundPath = cameraPath(draft, stretch);
    add(groundPath);
    for (const Flight& flight : draft.flights) {
        if (const auto path = flightPath(draft, flight, groundPath); !path.empty()) add(path);
    }
}

void addWallsAndLid(Draft& draft, Stretch inside) {
    const double top = skyline(draft);
    for (const double x : {inside.from - THICKNESS, inside.to}) {
        const std::array<Vec2, 2> edge{{{x, top}, {x + THICKNESS, top}}};
        draft.records.addSolid(edge, draft.ground.lowest(x, x + THICKNESS) - top, 0);
    }
    std::vector<Vec2> lid{{inside.from, top}, {inside.to, top}};
    if (draft.ceiling) {
        constexpr double LID_STEP = 800;
        lid.clear();
        for (double x = inside.from; x < inside.to + LID_STEP; x += LID_STEP) {
            const double near = std::min(x, inside.to);
            lid.push_back({x, draft.ground.yAt(near) - *draft.ceiling});
        }
    }
    for (Vec2& point : lid) point.y = std::max(point.y, top) - THICKNESS;
    draft.records.addSolid(lid, THICKNESS, 0);
}

}  // namespace

void beginGround(Profile& ground) {
    ground.add({Draft::START_X - CLIFF_WIDTH - PLATEAU, -CLIFF_HEIGHT});
    ground.step(PLATEAU, 0);
    ground.step(CLIFF_WIDTH, CLIFF_HEIGHT, 0);
}

void endGround(Profile& ground) {
    ground.step(RUN_OUT, 0);
    ground.step(CLIFF_WIDTH, -CLIFF_HEIGHT);
    ground.step(PLATEAU, 0);
}

double skyline(const Draft& draft) {
    const Stretch inside = arena(draft.ground);
    return draft.ground.highest(inside.from, inside.to) - draft.ceiling.value_or(SKY_HEIGHT);
}

void addWorld(Draft& draft) {
    const Profile& ground = draft.ground;
    Records& records = draft.records;
    const Stretch whole{ground.first().x, ground.last().x};
    const Stretch inside = arena(ground);

    forEachPart(
        ground, {inside.from - THICKNESS, inside.to + THICKNESS}, draft.frictionFrom,
        [&](const auto& points, double grip) { records.addSolid(points, THICKNESS, grip); });
    addWallsAndLid(draft, inside);
    // A path would pin a flying car to the top of the screen; without one the camera follows it.
    if (!draft.ceiling) addCameraPaths(draft, inside);

    // A fill ends a screen below its lowest point: one point far down, out of sight, deepens it.
    std::vector<Vec2> fill = ground.sample(whole.from, whole.to);
    fill.push_back({whole.to + 1, ground.lowest(whole.from, whole.to) + FILL_DEPTH});
    records.addLine(Phase::Surface, ClassNames::GROUND, fill, {{"shape", true}});
    forEachPart(ground, whole, draft.lineFrom, [&](const auto& points, int id) {
        records.addLine(Phase::Surface, ClassNames::GROUND, points,
                        {{"line", true}, {"lineId", id}});
    });
}

}  // namespace bake
