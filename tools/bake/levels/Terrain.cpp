// The set pieces that are nothing but ground.

#include "bake/levels/Terrain.h"

#include <algorithm>

#include "bake/levels/Draft.h"
#include "bake/levels/World.h"

namespace bake {
namespace {

constexpr double EDGE_LENGTH = 24, EDGE_SLOPE = 1.4;
// The edge's slope grows evenly from 0 to 1.4, so it falls 24 * 0.7 = 16.8.
constexpr double EDGE_DROP = EDGE_LENGTH * EDGE_SLOPE / 2;
constexpr double CLIFF_RUN = 0.6;    // length for each unit of height
constexpr double CLIMB_SLOPE = 0.5;  // what every car gets up from a standstill

// Reads an angle in degrees, or takes the given default, and returns its tangent, the height for
// each unit of length: 35 degrees give about 0.7.
double slopeOption(Statement& statement, const std::string& key, double degrees) {
    constexpr double STEEPEST = 70;
    degrees = statement.positive(key, degrees);
    if (degrees > STEEPEST) statement.fail("the " + key + " must be 70 degrees at most");
    return std::tan(toRadians(degrees));
}

/// Bends evenly from one slope to another.
void bend(Profile& ground, double length, double from, double to) {
    // An even change of slope averages the mean of its two ends. Y grows downward, so a positive
    // slope descends.
    ground.step(length, length * (from + to) / 2, to);
}

void addArch(Draft& draft, const char* name, double x) {
    constexpr double HALF_WIDTH = 135;
    draft.records.add(Phase::BackDecor, name, draft.ground.at(x));
    draft.occupied.push_back({x - HALF_WIDTH, x + HALF_WIDTH});
}

void start(Draft& draft, Statement& statement) {
    constexpr double BEHIND = 650, SPACING = 115, AHEAD = 400;
    // try_emplace leaves an existing mark alone and reports false, which catches a second start.
    if (!draft.marks.try_emplace("start", Draft::START_X + BEHIND).second) {
        statement.fail("a level has one start");
    }
    const std::size_t bots = draft.smartBots + draft.bots.size();
    const auto slot = [](std::size_t i) {
        return Vec2{Draft::START_X + BEHIND + SPACING * i, -Draft::CAR_LIFT - 4};
    };
    draft.records.add(Phase::Objects, "PlayerWP", slot(0));
    for (std::size_t i = 0; i < bots; ++i) {
        std::string ids;
        // The listed bots take the slots next to the player's; the smart ones come after them,
        // with no ids.
        if (i < draft.bots.size()) {
            for (const int id : draft.bots[i].ids) {
                ids += (ids.empty() ? "" : ",") + std::to_string(id);
            }
        }
        draft.records.add(Phase::Objects, "BotWP", slot(i + 1), {{"ids", ids}});
    }
    // Reaches 400 past the last bot's slot: three bots make it 650 + 345 + 400 = 1395 long.
    draft.ground.step(BEHIND + SPACING * bots + AHEAD, 0, 0);

    // The stack of tyres keeps its size, while its box is too high for a car to get behind it.
    draft.later([&draft, gate = slot(bots + 2).x] {
        // skyline() depends on the highest ground between the walls, which is not settled until
        // the pieces after this one are laid. The gate's x is captured by value, since the slot
        // helper is gone by then.
        constexpr Vec2 TYRES{Draft::START_X + BEHIND - 260, -98};
        draft.records.add(Phase::BackDecor, "dec_start", TYRES,
                          {{"width", 60}, {"height", 2 * (TYRES.y - skyline(draft))}});
        draft.occupied.push_back({TYRES.x - 40, TYRES.x + 40});
        addArch(draft, "dec_gate", gate);
    });
}

void finish(Draft& draft, Statement& statement) {
    constexpr double APPROACH = 500, MARKER_WIDTH = 64;
    const double delay = statement.option("delay", 0);
    const double width = statement.positive("width", delay > 0 ? 800 : 120);
    const double x = draft.ground.last().x + APPROACH;
    draft.marks["finish"] = x;
    // With a delay the ground grows by the zone's width, which leaves 500 units beyond the zone;
    // without one, the usual 120 wide zone lies within those 500.
    draft.ground.step(2 * APPROACH + (delay > 0 ? width : 0), 0);
    draft.later([&draft, x, width, delay] {
        draft.records.addBox(Phase::Landscape, "FinishZone", draft.curtain({x, x + width}),
                             {{"delay", delay}});
        addArch(draft, "dec_finish", x + MARKER_WIDTH / 2);
    });
}

void flat(Draft& draft, Statement& statement) {
    draft.ground.step(statement.positive("length"), 0);
}

template <int direction>
void slope(Draft& draft, Statement& statement) {
    const double length = statement.positive("length");
    draft.ground.step(length, direction * statement.positive("height"));
}

/// Waves on a slope: hills go up first, dips go down first.
template <int direction>
void waves(Draft& draft, Statement& statement) {
    const double length = statement.positive("length");
    const std::vector<double> heights = statement.numbers("height", {80});
    // The heights repeat in turn: 80,40 with a count of 3 gives waves of 80, 40 and 80.
    const int count = statement.count("count", static_cast<int>(heights.size()));
    const double fall = statement.option("fall", 0);

    // A higher wave is also a longer one, so that all are about as steep.
    const auto heightOf = [&](int i) { return heights[i % heights.size()]; };
    // The 1 keeps a wave of height 0 from having no length. Heights of 80 and 8 weigh 9 and 3, so
    // a length of 1200 is shared out as 900 and 300.
    const auto weightOf = [&](int i) { return std::sqrt(std::abs(heightOf(i)) + 1); };
    double total = 0;
    for (int i = 0; i < count; ++i) total += weightOf(i);
    for (int i = 0; i < count; ++i) {
        const double half = weightOf(i) / total / 2;
        const double trend = fall / length;
        // Each half wave takes its share of the fall, so that all of them add up to it. The slope
        // between halves is that of the whole fall, and only the very end is left without a set
        // slope.
        draft.ground.step(half * length, half * fall + direction * heightOf(i), trend);
        draft.ground.step(half * length, half * fall - direction * heightOf(i),
                          i + 1 < count ? std::optional(trend) : std::nullopt);
    }
}

void drop(Draft& draft, Statement& statement) {
    addCliff(draft.ground, statement.positive("height"));
}

void gap(Draft& draft, Statement& statement) {
    addPit(draft.ground, statement, statement.positive("width"), false);
}

/// Curves up, runs straight so that a car leaves without a spin, and rounds off to a level crest.
/// Gives the velocity of a car at the lip.
Vec2 addRamp(Draft& draft, Statement& statement) {
    constexpr double STRAIGHT_SHARE = 0.35, ROUNDING = 30;
    const double height = statement.positive("height", 170);
    const double rise = slopeOption(statement, "angle", 35);
    Profile& ground = draft.ground;
    ground.setLastSlope(0);
    // The curve climbs 65% of the height at half the final slope on average, hence the factor 2.
    // At the defaults it is about 316 long and climbs 110.5; the straight part adds 59.5 over 85,
    // which makes 170.
    bend(ground, 2 * (1 - STRAIGHT_SHARE) * height / rise, 0, -rise);
    bend(ground, STRAIGHT_SHARE * height / rise, -rise, -rise);
    draft.site.lip = ground.last().x;
    bend(ground, ROUNDING, -rise, 0);
    return Vec2::polar(draft.pace, -std::atan(rise));
}

void ramp(Draft& draft, Statement& statement) {
    addRamp(draft, statement);
}

/// A ramp, and a long slope through the point where a car at the level's pace comes down.
void jump(Draft& draft, Statement& statement) {
    constexpr double LEAST_DROP = 200, ROUNDING = 40, EASING = 420, EARLY = 0.75;
    const Vec2 velocity = addRamp(draft, statement);
    const double gravity = draft.gravity();
    // The later root of velocity.y * t + gravity * t * t / 2 = LEAST_DROP: the moment a car has
    // fallen 200 below its take-off.
    const double soonest =
        (std::sqrt(velocity.y * velocity.y + 2 * gravity * LEAST_DROP) - velocity.y) / gravity;
    const double air = std::max(statement.positive("air", 1.6), soonest);
    const Vec2 flight = velocity * air + Vec2{0, gravity * air * air / 2};
    // The cap keeps the landing slope's line below the crest: for a flight that falls 400, the
    // line traced back to the take-off is still at least 80 lower.
    const double landing = std::min(slopeOption(statement, "slope", 22), 0.8 * flight.y / flight.x);

    // The back of the ramp falls away, and meets the slope well before the touchdown.
    Profile& ground = draft.ground;
    // Must come before the ground goes on, while its last point is still the crest. The camera's
    // second path is built from this entry.
    draft.flights.push_back({ground.last(), velocity});
    const Vec2 meeting = ground.last() + flight - Vec2{1, landing} * ((1 - EARLY) * flight.x);
    const Vec2 back = meeting - ground.last();
    // A back that averages back.y / back.x and ends at the landing slope has to begin at twice the
    // average less that slope: 0.6 and 0.4 give 0.8. Taking half of the back at most leaves room
    // for the meeting point.
    bend(ground, std::min(ROUNDING, back.x / 2), 0, 2 * back.y / back.x - landing);
    ground.add(meeting, landing);
    bend(ground, (1 - EARLY) * flight.x + statement.positive("landing", 700), landing, landing);
    bend(ground, EASING, landing, 0);
}

}  // namespace

void addCliff(Profile& ground, double depth) {
    ground.setLastSlope(0);
    // Only a depth above 50.4 gets the rounded edge. A depth of 170 falls 16.8 over the first 24
    // units, then 153.2 over about 116.
    if (depth > 3 * EDGE_DROP) {
        bend(ground, EDGE_LENGTH, 0, EDGE_SLOPE);
        depth -= EDGE_DROP;
    }
    ground.step(CLIFF_RUN * depth + EDGE_LENGTH, depth, 0);
}

void addPit(Profile& ground, Statement& statement, double width, bool sheer) {
    // Has to be taken before the cliff moves the ground's last point, as the pit's width includes
    // the cliff.
    const double end = ground.last().x + width;
    const double depth = statement.positive("depth", sheer ? 190 : 170);
    const double climb = depth + statement.option("rise", 0);
    const double rimSlope = sheer ? EDGE_SLOPE : CLIMB_SLOPE;
    const double rim = EDGE_LENGTH * rimSlope / 2;
    if (climb < 3 * rim) statement.fail("the far rim is hardly above the floor");
    addCliff(ground, depth);

    // The way out bends up over half its height, and then runs straight.
    const double wall = climb - rim;
    // The bend averages half the slope, so it needs twice the length of the straight part for the
    // same height. A depth of 170 leaves a wall of 164 and a run of 492: 328 bent and 164
    // straight, each climbing 82.
    const double run = sheer ? CLIFF_RUN * wall + EDGE_LENGTH : 1.5 * wall / CLIMB_SLOPE;
    const double floor = end - EDGE_LENGTH - run - ground.last().x;
    if (floor < 1) {
        // Names a width that leaves a floor of about 2, so that rounding cannot bring it below 1
        // again.
        statement.fail("this depth needs a width of " +
                       std::to_string(std::lround(width - floor + 2)));
    }
    ground.step(floor, 0, 0);
    if (sheer) {
        ground.step(run, -wall, -rimSlope);
    } else {
        bend(ground, run * 2 / 3, 0, -rimSlope);
        bend(ground, run / 3, -rimSlope, -rimSlope);
    }
    bend(ground, EDGE_LENGTH, -rimSlope, 0);
}

Commands terrainCommands() {
    // The template argument is the sign of the first move in y: -1 climbs, 1 descends.
    constexpr auto PIECE = Command::Kind::Piece;
    return {{"start", {PIECE, start}},     {"finish", {PIECE, finish}}, {"flat", {PIECE, flat}},
            {"up", {PIECE, slope<-1>}},    {"down", {PIECE, slope<1>}}, {"drop", {PIECE, drop}},
            {"hills", {PIECE, waves<-1>}}, {"dips", {PIECE, waves<1>}}, {"gap", {PIECE, gap}},
            {"ramp", {PIECE, ramp}},       {"jump", {PIECE, jump}}};
}

}  // namespace bake
