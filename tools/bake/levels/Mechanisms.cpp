// What is made of planks and joints: bridges, see-saws, mills and swings.

#include <algorithm>

#include "bake/levels/Draft.h"
#include "bake/levels/Terrain.h"
#include "game/race/creator/ClassNames.h"
#include "game/race/creator/LevelRecords.h"

namespace bake {
namespace {

constexpr double THICKNESS = 20;
constexpr Vec2 TO_AXIS{0, THICKNESS / 2};  // from a plank's top to its middle

/// How thick a plank's body is, and whether it has a picture.
struct Build {
    double thickness = THICKNESS;
    bool drawn = true;
};

/// Lays planks of the statement's `look` and `density`.
class Carpenter {
public:
    Carpenter(Draft& draft, Statement& statement, double density)
        : draft(&draft),
          look(static_cast<int>(statement.option("look", 0))),
          density(statement.positive("density", density)) {}

    void picture(std::span<const Vec2> line) const { add(line, {}, {}); }
    void post(Vec2 top) const { picture(std::array{top, draft->ground.at(top.x) + Vec2{0, 3}}); }
    void hub(Vec2 point) const {
        draft->records.add(Phase::Overlay, "dec_hub", point, {{"front", true}});
    }

    void plank(Vec2 from, Vec2 to, Value::Object params = {}, Build build = {}) const {
        params.insert(params.end(), {{"physic", true}, {"density", density}});
        add(std::array{from, to}, std::move(params), build);
    }

    void joint(int type, Vec2 point, Value::Object params = {}) const {
        params.emplace_back("type", type);
        draft->records.add(Phase::Mechanisms, "JointE", point, std::move(params));
    }

    void rope(Vec2 from, Vec2 to) const {
        const int id = draft->newId();
        for (const Vec2 end : {from, to}) joint(JointRecord::DISTANCE, end, {{"id", id}});
    }

private:
    void add(std::span<const Vec2> line, Value::Object params, Build build) const {
        params.insert(params.end(),
                      {{"graphic", build.drawn}, {"shapeH", build.thickness}, {"type", look}});
        draft->records.addLine(Phase::Mechanisms, ClassNames::PLANK, line, std::move(params));
    }

    Draft* draft;
    int look;
    double density;
};

/// Digs a pit and makes the way over it the site's deck, `sag` below the straight line.
std::shared_ptr<const Profile> span(Draft& draft, Statement& statement, bool sheer, double sag) {
    const Vec2 from = draft.ground.last();
    addPit(draft.ground, statement, statement.positive("width"), sheer);
    const Vec2 chord = draft.ground.last() - from;
    const auto deck = std::make_shared<Profile>();
    deck->add(from, (chord.y + 4 * sag) / chord.x);
    deck->add(from + chord, (chord.y - 4 * sag) / chord.x);
    draft.site.deck = deck;
    draft.site.onDeck = true;
    draft.bridges.push_back(deck);
    // Low things may stand in the pit, but not where its floor comes up close under the planks.
    constexpr double HEADROOM = 150, STEP = 10;
    const double to = deck->last().x;
    Stretch deep{to, from.x};
    for (double x = from.x; x <= to; x += STEP) {
        if (draft.ground.yAt(x) - deck->yAt(x) < HEADROOM) continue;
        deep = {std::min(deep.from, x), std::max(deep.to, x)};
    }
    if (deep.from < deep.to) {
        draft.occupied.push_back({from.x, deep.from});
        draft.occupied.push_back({deep.to, to});
        draft.roofed.push_back(deep);
    } else {
        draft.occupied.push_back({from.x, to});
    }
    return deck;
}

/// Cuts a stretch into pieces of about one length.
std::vector<Stretch> divide(Stretch whole, double length) {
    const double count = std::max(1.0, std::round(whole.length() / length));
    std::vector<Stretch> parts;
    for (int i = 0; i < count; ++i)
        parts.push_back({whole.at(i / count), whole.at((i + 1) / count)});
    return parts;
}

/// Planks only to the eye: underneath it is ground, on which a car can jump and right itself.
void bridge(Draft& draft, Statement& statement) {
    constexpr double POST_SPACING = 170;
    const Carpenter carpenter(draft, statement, 1);
    const auto deck = span(draft, statement, true, -statement.option("arch", 0));
    draft.sealedPits.push_back({deck->first().x, deck->last().x});
    draft.later([&draft, carpenter, deck] {
        const Stretch whole{deck->first().x, deck->last().x};
        for (const Stretch& bay : divide(whole, POST_SPACING)) {
            if (bay.from > whole.from) carpenter.post(deck->at(bay.from) + TO_AXIS);
        }
        std::vector<Vec2> line = deck->sample(whole.from, whole.to);
        draft.records.addSolid(line, THICKNESS);
        for (Vec2& point : line) point += TO_AXIS;
        carpenter.picture(line);
    });
}

void ropeBridge(Draft& draft, Statement& statement) {
    constexpr double PLANK_LENGTH = 90, CLEARANCE = 26, GAP = 3, KNOT = 9;
    const Carpenter carpenter(draft, statement, 6);
    const auto deck = span(draft, statement, true, statement.positive("sag", 36));
    const auto axis = [&](double x) { return deck->at(x) + TO_AXIS; };
    const Stretch whole{deck->first().x + CLEARANCE, deck->last().x - CLEARANCE};
    const auto planks = divide(whole, PLANK_LENGTH);
    for (const Stretch& plank : planks)
        carpenter.plank(axis(plank.from + GAP), axis(plank.to - GAP));
    for (const Stretch& plank : planks) {
        carpenter.rope(axis(plank.from + KNOT), axis(plank.from - KNOT));
    }
    carpenter.rope(axis(whole.to - KNOT), axis(whole.to + KNOT));
}

/// Each plank falls once the player is `lag` beyond it. A car in the pit brings down those just
/// ahead of it, so that it is never wedged under them.
void collapse(Draft& draft, Statement& statement) {
    constexpr double PLANK_LENGTH = 110, GAP = 1, TRIGGER_WIDTH = 80, UNDER_DECK = 50,
                     WARNING = 170;
    // What bears the cars vanishes. What is seen to fall is too thin to be in a wheel's way.
    constexpr double DEBRIS_THICKNESS = 3;
    const Carpenter carpenter(draft, statement, 1);
    const bool vanish = statement.flag("vanish");
    const double lag = statement.option("lag", 130);
    const auto deck = span(draft, statement, false, 0);
    draft.later([&draft, carpenter, deck, vanish, lag] {
        const Stretch whole{deck->first().x, deck->last().x};
        for (const Stretch& plank : divide(whole, PLANK_LENGTH)) {
            const Vec2 from = deck->at(plank.from + GAP) + TO_AXIS;
            const Vec2 to = deck->at(plank.to - GAP) + TO_AXIS;
            const auto inGround = [&](Vec2 end) {
                return draft.ground.yAt(end.x) < end.y + THICKNESS;
            };
            const int id = draft.newId();
            const auto switched = [id](bool vanishes) -> Value::Object {
                return {{"isStatic", true}, {"id", id}, {"action", vanishes ? 1 : 0}};
            };
            carpenter.plank(from, to, switched(true), {.drawn = false});
            carpenter.plank(from, to, switched(vanish || inGround(from) || inGround(to)),
                            {.thickness = DEBRIS_THICKNESS});
            const double x = plank.to + lag;
            draft.records.addBox(Phase::Toggles, "ToggleE", draft.curtain({x, x + TRIGGER_WIDTH}),
                                 {{"id", id}});
            const Rect pit = Rect::fromEdges(plank.from - WARNING, from.y + UNDER_DECK, plank.to,
                                             draft.ground.lowest(whole.from, whole.to));
            draft.records.addBox(Phase::Toggles, "ToggleE", pit, {{"id", id}, {"bot", true}});
        }
    });
}

/// A plank that tips from a ledge, high enough for a car that misses it to drive on below.
void seesaw(Draft& draft, Statement& statement) {
    constexpr double CLEARANCE = 26, PIVOT_SHARE = 0.56, KNOT = 10, RUN_OUT = 200;
    const Carpenter carpenter(draft, statement, 0.3);
    const double length = statement.positive("length");
    const double tilt = toRadians(statement.option("tilt", 10));
    const double travel = toRadians(statement.positive("travel", 16));
    const double depth = statement.positive("depth", 200);

    const Vec2 ledge = draft.ground.last();
    // Sunk by as much as its near end rises, the plank never bars the way of a car that follows.
    constexpr Vec2 DOWN_THE_CLIFF{0.6, 1};
    const double rise = PIVOT_SHARE * length * (std::sin(tilt) + std::sin(travel - tilt));
    const Vec2 near =
        ledge + TO_AXIS + Vec2{CLEARANCE, 3} + DOWN_THE_CLIFF * (statement.flag("sunk") ? rise : 0);
    const Vec2 pivot = near + Vec2::polar(PIVOT_SHARE * length, -tilt);
    const Vec2 arm = Vec2::polar((1 - PIVOT_SHARE) * length - KNOT, -tilt);
    const Vec2 tipped = pivot + arm.rotated(travel);
    if (ledge.y + depth - tipped.y < Draft::HEADROOM) statement.fail("no car fits under its end");
    addCliff(draft.ground, depth);
    draft.ground.step(length + RUN_OUT, 0);
    draft.occupied.push_back({ledge.x, near.x + length});

    draft.later([=] {
        carpenter.post(pivot);
        carpenter.hub(pivot);
        carpenter.plank(near, near + Vec2::polar(length, -tilt));
        carpenter.joint(JointRecord::PIVOT, pivot);
        // Tied to the middle of its end's way, the plank stops at both ends of that way.
        carpenter.rope(pivot + arm, (pivot + arm + tipped) / 2);
    });
}

void mill(Draft& draft, Statement& statement) {
    const Carpenter carpenter(draft, statement, 1);
    const double x = draft.at(statement);
    const double radius = statement.positive("radius", 140);
    const double lowestHub =
        draft.ground.highest(x - radius, x + radius) - radius - Draft::HEADROOM;
    const Vec2 hub{x, lowestHub - statement.option("above", 0)};
    const int beams = statement.count("beams", 2);
    if (beams > 2) statement.fail("a mill has one beam or two");

    carpenter.post(hub);
    carpenter.hub(hub);
    for (int i = 0; i < beams; ++i) {
        const Vec2 blade = Vec2::polar(radius, i * PI / 2);
        carpenter.plank(hub - blade, hub + blade);
    }
    if (beams > 1) carpenter.joint(JointRecord::WELD, hub);
    carpenter.joint(
        JointRecord::MOTOR, hub,
        {{"speed", statement.option("speed", -1.5)}, {"toggleId", draft.switchOf(statement)}});
}

/// A hammer on a pivot. With a `switch` it is held at its angle until that fires.
void swing(Draft& draft, Statement& statement) {
    constexpr double HALF_HEAD = 36, OVERHANG = 14, HILT = 52, STRADDLE = 110, HALF_SWEEP = 55;
    const Carpenter carpenter(draft, statement, 0.15);
    const double length = statement.positive("length", 220);
    const double clearance = statement.option("above", Draft::HEADROOM);
    const Vec2 hub = draft.ground.at(draft.at(statement)) - Vec2{0, clearance + length};
    const Vec2 along = Vec2::polar(1, PI / 2 - toRadians(statement.option("angle", 0)));
    // A head that hangs low would hook a car: there it moves up, and the hammer is a sword.
    const bool low = clearance < Draft::HEADROOM;
    const Vec2 head = hub + along * (low ? HILT : length - THICKNESS / 2);
    const Vec2 across = along.perpendicular() * HALF_HEAD;

    for (const double x : {hub.x - STRADDLE, hub.x + STRADDLE}) {
        carpenter.picture(std::array{hub, draft.ground.at(x) + Vec2{0, 6}});
    }
    carpenter.hub(hub);
    carpenter.plank(hub - along * OVERHANG, hub + along * (length - THICKNESS / 4));
    carpenter.plank(head - across, head + across);
    carpenter.joint(JointRecord::PIVOT, hub);
    carpenter.joint(JointRecord::WELD, head);
    if (low) {
        // Tied so that it only swings onward: pointing back, it would spit the next car.
        const Vec2 knot = along * (length - THICKNESS);
        carpenter.rope(hub + knot, hub + knot.rotated(-toRadians(HALF_SWEEP)));
    }
    draft.roofed.push_back({hub.x - length / 2, hub.x + length / 2});
    if (const int id = draft.switchOf(statement); id >= 0) {
        carpenter.joint(JointRecord::WELD, (hub + head) / 2, {{"toggleId", id}});
    }
}

/// How long a plank that is held level by its end takes to let the other end fall by `drop`.
double fallTime(double drop, double gravity) {
    return 2 * std::sqrt(drop / (3 * gravity));
}

/// A plank that sticks out from the start of an upper route, until its switch lets it down as a
/// ramp. It comes down before the quickest car can get under it, and nothing loose holds it up.
void drawbridge(Draft& draft, Statement& statement) {
    constexpr Vec2 TO_HINGE{-46, -2};  // clear of the route's rounded end
    constexpr double STEP = 5;         // what a wheel has to climb at its foot
    constexpr double OVERHANG = 8, OUT_OF_SIGHT = 1300;
    const Carpenter carpenter(draft, statement, 3);
    const int id = draft.switchOf(statement);
    if (!draft.site.deck || id < 0) statement.fail("it needs an upper route and a switch");
    const Vec2 hinge = draft.site.deck->first() + TO_HINGE;
    const Vec2 foot = hinge - Vec2{statement.positive("length", 620), 0};

    carpenter.post(hinge);
    carpenter.hub(hinge);
    // It may come down on a bot's bonnet and pin it, so it vanishes once it is out of sight.
    const int passed = draft.newId();
    const double x = hinge.x + OUT_OF_SIGHT;
    draft.records.addBox(Phase::Toggles, "ToggleE", draft.curtain({x, x + 100}), {{"id", passed}});
    carpenter.plank(foot, hinge + Vec2{OVERHANG, 0}, {{"id", passed}, {"action", 1}},
                    {.thickness = STEP});
    carpenter.joint(JointRecord::PIVOT, hinge);
    carpenter.joint(JointRecord::WELD, (foot + hinge) / 2, {{"toggleId", id}});
    draft.roofed.push_back({foot.x, hinge.x});

    const double lead = TOP_SPEED * fallTime(draft.ground.yAt(foot.x) - foot.y, draft.gravity());
    draft.checks.push_back([&draft, &statement, id, foot, lead] {
        for (const Stretch& trigger : draft.triggers[id]) {
            if (trigger.from <= foot.x - lead) continue;
            statement.fail(
                "its switch fires " + std::to_string(std::lround(foot.x - trigger.from)) +
                " before its foot, and a car needs " + std::to_string(std::lround(lead)));
        }
    });
}

/// A switch that can be seen: on the road, or on a post so that it takes a jump.
void button(Draft& draft, Statement& statement) {
    constexpr Vec2 REACH{150, 110};
    const Carpenter carpenter(draft, statement, 1);
    const int id = draft.idOf(statement.word("name"));
    const double above = statement.option("above", 0);
    const Vec2 place = draft.surface(statement).at(draft.at(statement)) - Vec2{0, above};
    if (above > 0) carpenter.post(place);
    draft.records.add(Phase::Overlay, "dec_button", place, {{"id", id}});
    draft.records.add(Phase::Overlay, "dec_button_base", place);
    const Rect box{place.x - REACH.x / 2, place.y - REACH.y, REACH.x, REACH.y};
    draft.addTrigger(id, box);
    draft.records.addBox(Phase::Toggles, "ToggleE", box,
                         {{"id", id}, {"bot", statement.flag("bots")}});
    draft.occupied.push_back({box.x, box.x + box.width});
}

}  // namespace

Commands mechanismCommands() {
    constexpr auto PIECE = Command::Kind::Piece;
    return {{"bridge", {PIECE, bridge}},
            {"ropebridge", {PIECE, ropeBridge}},
            {"collapse", {PIECE, collapse}},
            {"seesaw", {PIECE, seesaw}},
            {"swing", {Command::Kind::Furnishing, swing}},
            {"drawbridge", {Command::Kind::Furnishing, drawbridge}},
            {"button", {Command::Kind::Furnishing, button}},
            {"mill", {Command::Kind::Furnishing, mill}}};
}

}  // namespace bake
