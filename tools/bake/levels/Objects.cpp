// What a car can pick up or run into, and the escape to any record at all.

#include <algorithm>

#include "bake/levels/Draft.h"
#include "game/race/creator/ClassNames.h"

namespace bake {
namespace {

// Both coins and arc start from this when spacing is not given; arc takes one and a half times it,
// 96.
constexpr double COIN_SPACING = 64;

// The cast cuts off decimals before the range check, so 4.9 passes as kind 4 while 5 is refused.
// Without the option the kind is 0.
int coinKind(Statement& statement) {
    constexpr int RICHEST = 4;
    const int kind = static_cast<int>(statement.option("kind", 0));
    if (kind < 0 || kind > RICHEST) statement.fail("the kind of a coin is 0 to 4");
    return kind;
}

// Places coins either as a counted group around a point or spread over a stretch, depending on
// whether the statement has words left. Both cases end as a stretch, so one loop serves them.
void coins(Draft& draft, Statement& statement) {
    const Profile& road = draft.surface(statement);
    const double spacing = statement.positive("spacing", COIN_SPACING);
    const int kind = coinKind(statement);
    const std::vector<double> above = statement.numbers("above", {Draft::CAR_LIFT});
    const int rows = statement.count("rows", 1);

    Stretch stretch;
    if (statement.hasWords()) {
        // The group is centred, with count - 1 gaps between its coins. Five coins at spacing 64
        // give half = 4 * 64 / 2 = 128, so the stretch is 256 long and the loop below gets back to
        // 256 / 64 = 4 gaps, hence five coins.
        const double half = (std::ceil(statement.positive("count")) - 1) * spacing / 2;
        const double middle = draft.at(statement);
        stretch = {middle - half, middle + half};
    } else {
        stretch = draft.stretch(statement);
    }
    Profile heights;
    // The heights become a curve whose x is their index, so a share of the way maps to a place
    // among them. With 50, 150 and 50, share 0.5 reads x = 1 and gives 150. A single height works
    // too, because a profile is level beyond its ends.
    for (std::size_t i = 0; i < above.size(); ++i) heights.add({static_cast<double>(i), above[i]});

    // Rounding to whole gaps lets coins sit on both ends of the stretch, so the real spacing may
    // differ a little: 200 at spacing 64 gives 3 gaps of about 66.7.
    const long last = std::lround(stretch.length() / spacing);
    for (long i = 0; i <= last; ++i) {
        // A stretch shorter than half a spacing has no gaps; share 0 then avoids a division by
        // zero and leaves one coin per row.
        const double share = last > 0 ? static_cast<double>(i) / last : 0;
        const double height = heights.yAt(share * heights.last().x);
        for (int row = 0; row < rows; ++row) {
            // Height is subtracted because y points down. Further rows stack upwards, as far apart
            // as the coins are along the road.
            const Vec2 place = road.at(stretch.at(share)) - Vec2{0, height + row * spacing};
            draft.records.add(Phase::Objects, "CoinE", place, {{"type", kind}});
        }
    }
}

/// Coins along the flight of a car that leaves the road at the site's lip.
void arc(Draft& draft, Statement& statement) {
    constexpr double TICK = 0.002, LONGEST_FLIGHT = 8, BEFORE_LIP = 12;
    const Profile& road = draft.surface(statement);
    const auto at = statement.text("at");
    if (!at && !draft.site.lip) statement.fail("without a ramp it needs at=");
    const double x = at ? draft.place(statement, *at) : *draft.site.lip;
    // The slope is taken a little before the lip, since a chord across the lip itself would also
    // take in what the road does after it.
    const double angle = road.angleAt(x - BEFORE_LIP);
    const double spacing = statement.positive("spacing", 1.5 * COIN_SPACING);
    const int kind = coinKind(statement);
    int left = statement.count("count", 100);

    Vec2 velocity = Vec2::polar(statement.positive("speed", draft.pace), angle);
    // The path starts at car height, measured at right angles to the road: at angle 0 the offset
    // is straight up.
    Vec2 place = road.at(x) + Vec2::polar(Draft::CAR_LIFT, angle - PI / 2);
    double flown = 0;
    for (double time = 0; time < LONGEST_FLIGHT && left > 0; time += TICK) {
        // Flight is followed in small time steps, with gravity added to the velocity before the
        // move. A smaller TICK follows the curve more closely but takes more steps.
        velocity.y += draft.gravity() * TICK;
        place += velocity * TICK;
        flown += velocity.length() * TICK;
        if (flown < spacing) continue;
        // Landing is tested only where a coin is due, and before it is added, so no coin ends up
        // lower than car height over the ground.
        if (place.y > draft.ground.yAt(place.x) - Draft::CAR_LIFT) break;
        draft.records.add(Phase::Objects, "CoinE", place, {{"type", kind}});
        // Subtracting the spacing instead of resetting to zero carries the overshoot on, so that
        // the error does not add up along the arc.
        flown -= spacing;
        --left;
    }
}

// Each item named adds one to its weight, and naming it again makes it weigh more: bomb bomb
// shield gives the list 0,0,2,1,0,0. Slot 0 has no item name and stays 0.
void box(Draft& draft, Statement& statement) {
    constexpr double WIDTH = 50;
    static const std::map<std::string, int> ITEMS{
        {"trap", 1}, {"bomb", 2}, {"shield", 3}, {"missile", 4}, {"sheep", 5}};
    const bool forBots = !statement.flag("player");
    std::array<int, 6> weights{};
    // Equal weights must be chosen before the loop, which uses up the words and would make every
    // box look as if it named no items.
    if (!statement.hasWords()) weights = {0, 1, 1, 1, 1, 1};
    while (statement.hasWords()) ++weights[lookUp(ITEMS, statement.word("item"), statement)];
    std::string list;
    for (const int weight : weights) list += (list.empty() ? "" : ",") + std::to_string(weight);

    const double x = draft.at(statement);
    const double above = statement.option("above", 56);
    draft.records.add(Phase::Objects, "ItemBox", draft.surface(statement).at(x) - Vec2{0, above},
                      {{"width", WIDTH},
                       {"height", statement.positive("height", 110)},
                       {"bot", forBots},
                       {"probably", list}});
}

// Stores a kind of prop under a name for the prop command to look up. Defining a name again
// overwrites all its fields.
void defineProp(Draft& draft, Statement& statement) {
    Prop& prop = draft.props[statement.word("name")];
    prop.className = statement.word("class name");
    prop.type = static_cast<int>(statement.option("type", 0));
    prop.size = {statement.positive("width", 0), statement.positive("height", 0)};
    // Needs the size set above: half the height is the default, so a prop 40 high has its position
    // 20 above its foot.
    prop.lift = statement.option("lift", prop.size.y / 2);
    prop.upright = statement.flag("upright");
}

/// One prop, or a row or a pyramid of them; crates that touch go off in a chain.
void prop(Draft& draft, Statement& statement) {
    const Prop& kind = lookUp(draft.props, statement.word("name"), statement);
    const Profile& road = draft.surface(statement);
    const double middle = draft.at(statement);
    const int count = statement.count("count", 1);
    const int rows = statement.count("rows", 1);
    // By default neighbours are exactly one width apart, so they touch.
    const double spacing = statement.positive("spacing", kind.size.x);
    const double above = statement.option("above", 0);
    const double delay = statement.option("delay", 0.12);
    const double half = kind.size.x / 2;

    for (int row = 0; row < rows; ++row) {
        // Each row has one prop fewer than the row below: count 3 and rows 2 make 3 + 2 props.
        // Rows beyond the count stay empty.
        for (int i = 0; i < count - row; ++i) {
            // Centres every row on the middle. With count 3 and spacing 40 the bottom row lies at
            // -40, 0 and 40, the next at -20 and 20, over the gaps.
            const double x = middle + (i - (count - row - 1) / 2.0) * spacing;
            const double angle = kind.upright ? 0 : road.angleAt(x, kind.size.x);
            // An upright prop does not tilt, so it stands on the lowest ground under its width;
            // otherwise its downhill side would hang in the air.
            const Vec2 foot{x, kind.upright ? road.lowest(x - half, x + half) : road.yAt(x)};
            const double lift = above + kind.lift + row * kind.size.y;
            draft.records.add(Phase::Objects, kind.className,
                              foot + Vec2::polar(lift, angle - PI / 2),
                              {{"type", kind.type},
                               {"width", kind.size.x},
                               {"height", kind.size.y},
                               {"rotation", angle * 180 / PI},
                               {"delay", delay}});
            draft.occupied.push_back({x - half, x + half});
        }
    }
}

// The key decides before the text does: lists such as ids stay text, although a single id would
// also read as a number. For vertices, 0,0;50,-20 becomes two objects with x and y.
Value rawValue(const Statement& statement, const std::string& key, const std::string& text) {
    if (key == "ids" || key == "cars" || key == "probably") return text;
    if (text == "true" || text == "false") return text == "true";
    if (key != "vertices") return statement.toNumber(text);
    Value vertices;
    for (const std::string& point : splitAt(';', text)) {
        const auto parts = splitAt(',', point);
        if (parts.size() != 2) statement.fail("vertices are written x,y;x,y");
        vertices.push(Value::object(
            {{"x", statement.toNumber(parts[0])}, {"y", statement.toNumber(parts[1])}}));
    }
    return vertices;
}

// Writes a record of any class with options taken over as params. The names in SPECIAL need a
// phase other than Objects, and some stand for another class name.
void raw(Draft& draft, Statement& statement) {
    static const std::map<std::string, std::pair<std::string_view, Phase>> SPECIAL{
        {"ground", {ClassNames::GROUND, Phase::Surface}},
        {"plank", {ClassNames::PLANK, Phase::Mechanisms}},
        {"landscape", {ClassNames::LANDSCAPE, Phase::Landscape}},
        {"JointE", {"JointE", Phase::Mechanisms}},
        {"ToggleE", {"ToggleE", Phase::Toggles}}};
    const std::string name = statement.word("class name");
    // The view points into name, which therefore has to live until the record is added.
    const auto [className, phase] = SPECIAL.contains(name)
                                        ? SPECIAL.at(name)
                                        : std::pair{std::string_view(name), Phase::Objects};
    const double x = draft.at(statement);
    const Vec2 offset{statement.option("right", 0), -statement.option("above", 0)};
    const Vec2 position = draft.surface(statement).at(x) + offset;

    Value::Object params;
    // A negative id means that no switch applies, and then the param is left out. A joint carries
    // the id under a key of its own.
    if (const int id = draft.switchOf(statement); id >= 0) {
        params.emplace_back(name == "JointE" ? "toggleId" : "id", id);
    }
    for (const auto& [key, text] : statement.takeOptions()) {
        params.emplace_back(key, rawValue(statement, key, text));
    }
    draft.records.add(phase, className, position, std::move(params));
}

}  // namespace

// Of these only defprop is a setup command: it fills draft.props and adds no record, while the
// others place objects on a road.
Commands objectCommands() {
    constexpr auto FURNISHING = Command::Kind::Furnishing;
    return {{"coins", {FURNISHING, coins}}, {"arc", {FURNISHING, arc}},
            {"box", {FURNISHING, box}},     {"defprop", {Command::Kind::Setup, defineProp}},
            {"prop", {FURNISHING, prop}},   {"raw", {FURNISHING, raw}}};
}

}  // namespace bake
