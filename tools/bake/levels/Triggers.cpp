// What a car sets off without seeing it: switches, hints, camera zones, and orders for drivers.

#include <algorithm>

#include "bake/levels/Draft.h"

namespace bake {
namespace {

constexpr double TRIGGER_WIDTH = 100;

/// A curtain over the stretch, or with `height` a box that floats `above` the road.
Rect area(Draft& draft, Statement& statement, Stretch stretch) {
    // Without `height` the function returns before it reads `above`, which then stays in the
    // statement as a leftover.
    const auto height = statement.option("height");
    if (!height) return draft.curtain(stretch);
    // Measured at the middle of the stretch, so on a slope the box is nearer to the road at one
    // end. With the road at y 0, `above` 50 and `height` 100, it spans -150 to -50.
    const double bottom =
        draft.surface(statement).yAt(stretch.at(0.5)) - statement.option("above", 0);
    return {stretch.from, bottom - *height, stretch.length(), *height};
}

/// `at` with a `width`, or else `from` and `to`.
Stretch reach(Draft& draft, Statement& statement) {
    const auto at = statement.text("at");
    if (!at) return draft.stretch(statement);
    const double x = draft.place(statement, *at);
    // The place is the left edge, not the middle.
    return {x, x + statement.positive("width", TRIGGER_WIDTH)};
}

void trigger(Draft& draft, Statement& statement) {
    // The name has to be read before the flags: word() takes the first word on the line, whichever
    // it is, while flag() finds its word anywhere.
    const int id = draft.idOf(statement.word("name"));
    const Rect box = area(draft, statement, reach(draft, statement));
    draft.addTrigger(id, box);
    draft.records.addBox(
        Phase::Toggles, "ToggleE", box,
        {{"id", id}, {"off", statement.flag("off")}, {"bot", statement.flag("bots")}});
}

void hint(Draft& draft, Statement& statement) {
    constexpr int ITEM = 0, BRAKE = 2, BOOSTER = 3, JUMP = 7;
    static const std::map<std::string, int> HINTS{{"item", ITEM},   {"flip", 1},
                                                  {"brake", BRAKE}, {"booster", BOOSTER},
                                                  {"bonus", 5},     {"jump", JUMP}};
    const int id = lookUp(HINTS, statement.word("hint"), statement);
    const auto isSet = [&](const char* key) { return draft.settings[key] == Value(true); };
    // The jump hint depends on the same setting as the brake hint. The item, flip and bonus hints
    // need none.
    if (((id == BRAKE || id == JUMP) && !isSet("brake")) ||
        (id == BOOSTER && !isSet("useBoosters"))) {
        statement.fail("the level does not offer this control");
    }
    const double x = draft.at(statement);
    Rect box = draft.curtain({x, x + TRIGGER_WIDTH});
    if (id == ITEM) {
        // The hint must find a missile in the car: it lies within the far half of its own box.
        constexpr double LIFT = 56, REACH = 400;
        const Vec2 middle = draft.surface(statement).at(x) - Vec2{0, LIFT};
        // Spans x - 50 to x + 50, and from 456 above the surface to 344 below it. The hint's box
        // then keeps this height but starts at x, so a car coming from the left has been in the
        // item box for 50 units.
        const Rect pickUp{x - TRIGGER_WIDTH / 2, middle.y - REACH, TRIGGER_WIDTH, 2 * REACH};
        draft.records.addBox(Phase::Objects, "ItemBox", pickUp,
                             {{"bot", false}, {"probably", "0,0,0,0,1,0"}});
        box = {x, pickUp.y, TRIGGER_WIDTH / 2, pickUp.height};
    }
    draft.records.addBox(Phase::Hints, "ToggleE", box, {{"id", -1}, {"hint", id}});
}

/// Holds the camera level and zoomed out while the player is within the stretch.
void camera(Draft& draft, Statement& statement) {
    constexpr double STAGE_HEIGHT = 480, BELOW = 150, ABOVE = 450, LEAST_HEIGHT = 520;
    constexpr double WIDER_THAN_ANY_SCREEN = 2.6;
    const Stretch stretch = draft.stretch(statement);
    // The lowest ground has the greatest y, so the margin below is added and the one above is
    // subtracted. Level ground gives a height of 600.
    const double bottom = draft.ground.lowest(stretch.from, stretch.to) + BELOW;
    const double top = draft.ground.highest(stretch.from, stretch.to) - ABOVE;
    const double height = statement.positive("height", bottom - top);
    // The scale is 480 / height, and the width below divides by 1 - scale. The height must
    // therefore stay above 480, and close to it the zone would become enormous.
    if (height < LEAST_HEIGHT) statement.fail("the height must be 520 or more");

    // The camera's centre ranges over the share (1 - scale) of a zone's width.
    const double width =
        std::max(stretch.length() / (1 - STAGE_HEIGHT / height), WIDER_THAN_ANY_SCREEN * height);
    const int id = draft.newId();
    // A height of 600 gives a scale of 0.8, so a stretch of 1000 needs a zone 5000 wide, while one
    // of 200 gets the minimum of 1560. The zone is centred on the stretch, and a greater height
    // extends it upward only.
    draft.records.addBox(Phase::Objects, "CameraZoneE",
                         {stretch.at(0.5) - width / 2, bottom - height, width, height},
                         {{"id", id}});
    // Shares the zone's id but covers just the stretch, since the zone itself reaches far past
    // both ends.
    draft.records.addBox(Phase::Toggles, "ToggleE", draft.curtain(stretch),
                         {{"id", id}, {"off", true}});
}

void zone(Draft& draft, Statement& statement) {
    struct Kind {
        const char* className;
        const char* chanceKey;
    };
    // Both tilts use one class and differ only in the key that carries their chance.
    static const std::map<std::string, Kind> KINDS{{"boost", {"BoostZone", "chance"}},
                                                   {"jump", {"JumpZone", "chance"}},
                                                   {"brake", {"BrakeZone", "chance"}},
                                                   {"backtilt", {"TiltZone", "backChance"}},
                                                   {"fronttilt", {"TiltZone", "frontChance"}}};
    const Kind kind = lookUp(KINDS, statement.word("kind"), statement);
    const Rect box = area(draft, statement, reach(draft, statement));
    draft.records.addBox(Phase::Toggles, kind.className, box,
                         {{kind.chanceKey, statement.option("chance", 1)},
                          {"cars", statement.text("cars").value_or("")}});
}

void note(Draft& draft, Statement& statement) {
    // At least one word is required. The words are joined by single spaces, and a word with "=" in
    // it never gets here, because parsing has made it an option.
    std::string text = statement.word("text");
    while (statement.hasWords()) text += " " + statement.word("text");
    const Stretch stretch = reach(draft, statement);
    draft.notes.push(Value::object(
        {{"text", text}, {"from", rounded(stretch.from)}, {"to", rounded(stretch.to)}}));
}

}  // namespace

// The source's word for a trigger is "switch". These commands read marks, surfaces and ground
// heights from the draft, and add no ground of their own.
Commands triggerCommands() {
    constexpr auto FURNISHING = Command::Kind::Furnishing;
    return {{"switch", {FURNISHING, trigger}},
            {"hint", {FURNISHING, hint}},
            {"camera", {FURNISHING, camera}},
            {"zone", {FURNISHING, zone}},
            {"note", {FURNISHING, note}}};
}

}  // namespace bake
