/*
 * Bakes a level in two passes and adapts car files for bots. In the first pass statements run in
 * source order: setups act, pieces lengthen the ground, and furnishings only queue their work.
 * Once the ground is closed and the world added, the queue runs in the same order, then the
 * scatterings, then the checks. Both passes share one `Draft`, whose `site` is set anew for each
 * piece and replayed in the second.
 */
#include "bake/levels/LevelBaker.h"

#include <list>

#include "bake/Job.h"
#include "bake/levels/Draft.h"
#include "bake/levels/World.h"
#include "engine/formats/ContentError.h"

namespace bake {
namespace {

const Commands& allCommands() {
    static const Commands all = [] {
        Commands commands;
        for (const auto family : {setupCommands, terrainCommands, mechanismCommands, routeCommands,
                                  objectCommands, decorCommands, triggerCommands}) {
            // `merge` keeps the entry that is already there, so for a name in two families the
            // earlier family wins.
            commands.merge(family());
        }
        return commands;
    }();
    return all;
}

/// The statements of a source, each `theme` replaced by those of its file.
std::list<Statement> readStatements(std::string_view source, const std::string& fileName,
                                    const std::filesystem::path& themes, int depth = 0) {
    constexpr int DEEPEST = 4;
    std::list<Statement> statements;
    for (Statement& statement : Statement::parseAll(source, fileName)) {
        if (statement.command() != "theme") {
            statements.push_back(std::move(statement));
            continue;
        }
        const auto file = themes / (statement.word("name") + ".theme");
        statement.expectEnd();
        if (!exists(file)) statement.fail("there is no " + file.string());
        // The source itself has depth 0, so themes may nest four deep; a `theme` statement inside
        // the fourth fails, which also ends a circle of includes.
        if (depth == DEEPEST) statement.fail("the themes include each other");
        statements.splice(statements.end(), readStatements(asText(readSource(file)), file.string(),
                                                           themes, depth + 1));
    }
    return statements;
}

void layPiece(Draft& draft, Statement& statement, const Command& command) {
    if (draft.marks.contains("finish")) statement.fail("the track has ended");
    if (!draft.marks.contains("start") && statement.command() != "start") {
        statement.fail("a track begins with \"start\"");
    }
    // Clears the deck, `onDeck` and lip of the piece before. The site's end stays 0 until the
    // command has run, so a piece cannot measure shares of itself.
    draft.site = {{draft.ground.last().x}};
    command.run(draft, statement);
    draft.site.to = draft.ground.last().x;
    // Brings this site back in the second pass for the furnishings that follow. Work queued by the
    // piece itself comes earlier in the queue and still sees the previous site, so it has to
    // capture what it needs.
    draft.later([&draft, site = draft.site] { draft.site = site; });
}

void run(Draft& draft, Statement& statement) {
    const Command& command = lookUp(allCommands(), statement.command(), statement);
    if (statement.command() == "bots" && draft.marks.contains("start")) {
        statement.fail("the bots come before the start");
    }
    switch (command.kind) {
        case Command::Kind::Setup:
            command.run(draft, statement);
            break;
        case Command::Kind::Piece:
            layPiece(draft, statement, command);
            break;
        case Command::Kind::Furnishing:
            if (!draft.marks.contains("start")) statement.fail("there is no track yet");
            draft.later([&] { command.run(draft, statement); });
            break;
    }
    // Queued behind the statement's own work, because a furnishing reads its options only when it
    // runs; checked now, they would all count as left over.
    draft.later([&statement] { statement.expectEnd(); });
}

Value missionRecord(const Value& settings) {
    Value record = Value::object({{"prizes", settings["prizes"]}});
    for (const char* key : {"mission1Type", "mission1Prize", "mission1Value", "mission2Type",
                            "mission2Prize", "mission2Value", "theme"}) {
        record.set(key, settings[key].integer().value_or(0));
    }
    return record;
}

}  // namespace

BakedLevel bakeLevel(std::string_view source, const std::string& fileName,
                     const std::filesystem::path& themes) {
    // Queued work holds references to these statements, so the list must stay alive and unchanged
    // until the checks are done.
    std::list<Statement> statements = readStatements(source, fileName, themes);
    Draft draft;
    const double firstPace = draft.pace;
    for (Statement& statement : statements) run(draft, statement);
    if (!draft.marks.contains("finish")) throw ContentError(fileName, "the track has no finish");
    endGround(draft.ground);

    addWorld(draft);
    // Undoes changes of pace from the first pass, so that the second starts with the same value.
    draft.pace = firstPace;
    // Furnishings may add scatterings and checks but must not call `later`, since growing this
    // vector would invalidate the loop.
    for (const auto& furnish : draft.furnishings) furnish();
    for (const auto& scatter : draft.scatterings) scatter();
    // Checks see the triggers of all furnishings, so a drawbridge may precede its button in the
    // source.
    for (const auto& check : draft.checks) check();

    return {Value::object({{"settings", draft.settings},
                           {"layers", draft.records.layers()},
                           {"notes", draft.notes}}),
            missionRecord(draft.settings), draft.bots};
}

Value bakeBot(Value car, const BotEntry& entry) {
    const double ownSpeed = car["maxSpeed"].number().value_or(1000);
    // With an own speed of 800, an entry speed of 1000 and strength 1.2, the factor is 1.5 and the
    // new top speed 1200. Torques grow by 1.2 only.
    const double speedFactor = entry.strength * entry.speed.value_or(ownSpeed) / ownSpeed;
    car.set("maxSpeed", rounded(ownSpeed * speedFactor));
    for (const char* key : {"torque", "maxTorque"}) {
        if (const auto torque = car[key].number()) car.set(key, rounded(*torque * entry.strength));
    }
    // A gearbox is written as a list, or as a text with commas.
    const auto scaleGears = [&car](const char* key, double factor) {
        Value::Array gears = car[key].items();
        for (const std::string& gear : splitAt(',', car[key].string().value_or(""))) {
            if (!gear.empty()) gears.emplace_back(std::atof(gear.c_str()));
        }
        for (Value& gear : gears) gear = rounded(gear.number().value_or(0) * factor);
        // Either form ends up as a list: "400,800" times 1.5 becomes 600 and 1200. A car without
        // gears gets no key.
        if (!gears.empty()) car.set(key, gears);
    };
    scaleGears("transSpeeds", speedFactor);
    scaleGears("transTorques", entry.strength);
    return car;
}

}  // namespace bake
