#pragma once

#include <functional>
#include <map>
#include <memory>

#include "bake/levels/LevelBaker.h"
#include "bake/levels/Profile.h"
#include "bake/levels/Records.h"
#include "bake/levels/Statement.h"

namespace bake {

/// A range of x.
struct Stretch {
    double from = 0;
    double to = 0;

    double length() const { return to - from; }
    double at(double share) const { return from + share * length(); }
    bool overlaps(const Stretch& other) const { return from < other.to && other.from < to; }
};

/// What the following lines of a source furnish: usually the last set piece.
struct Site : Stretch {
    std::shared_ptr<const Profile> deck;  ///< A bridge or an upper route.
    bool onDeck = false;                  ///< Things stand there unless they say otherwise.
    std::optional<double> lip;            ///< Where a ramp lets go of a car.
};

/// The way through the air for which a jump is built.
struct Flight {
    Vec2 lip;
    Vec2 velocity;
};

/// A picture of the theme, and how it may be placed.
struct Scenery {
    enum class Role { Small, Middling, Landmark, Buried };

    double width = 0;
    Role role = Role::Landmark;
    double weight = 1;  ///< How often `scatter` picks it.
};

/// A kind of object that stands on the ground.
struct Prop {
    std::string className;
    int type = 0;
    Vec2 size;
    double lift = 0;  ///< From its foot up to its position.
    bool upright = false;
};

/// A level while its source is read. The ground is laid first, piece by piece; everything that
/// stands on it waits in `furnishings` until the whole line is known.
struct Draft {
    /// Leaves room on the left for the cliff, since the background wants no negative x.
    static constexpr double START_X = 6000;
    static constexpr double CAR_LIFT = 48;   ///< From the ground to the middle of a chassis.
    static constexpr double HEADROOM = 150;  ///< What a car with its driver needs to pass.

    Draft();

    void later(std::function<void()> work) { furnishings.push_back(std::move(work)); }

    /// An x written as pixels or a percentage into the site, or as a mark with an offset.
    double place(const Statement& statement, const std::string& text) const;

    /// The option `at`, or else that share of the site.
    double at(Statement& statement, double share = 0.5) const;

    /// The options `from` and `to`, or else the site's ends.
    Stretch stretch(Statement& statement) const;

    /// The line that the statement's things stand on; the option `on` chooses.
    const Profile& surface(Statement& statement) const;

    /// A box over a stretch that no car can pass above or below.
    Rect curtain(const Stretch& stretch) const;

    int newId() { return nextId++; }

    /// The toggle id of a switch's name.
    int idOf(const std::string& name);

    /// The toggle id of the option `switch`, or -1.
    int switchOf(Statement& statement);

    /// Notes a toggle that fires a named switch.
    void addTrigger(int id, const Rect& box) { triggers[id].push_back({box.x, box.right()}); }

    double gravity() const { return settings["gravityY"].number().value_or(0); }

    Value settings;
    double pace = 700;  ///< The speed for which jumps and coin arcs are worked out.
    std::optional<double> ceiling;
    std::vector<BotEntry> bots;
    int smartBots = 0;
    std::map<std::string, Scenery> scenery;
    std::map<std::string, Prop> props;

    Profile ground;
    std::map<double, double> frictionFrom{{0, 1}};
    std::map<double, int> lineFrom{{0, 0}};
    std::vector<std::shared_ptr<const Profile>> bridges;
    std::vector<Stretch> sealedPits;  ///< Under solid bridges, where no car gets.
    std::vector<Flight> flights;
    std::map<std::string, double> marks;
    Site site;
    std::vector<std::function<void()>> furnishings;

    Records records;
    Value notes = Value::array();
    std::vector<Stretch> occupied;  ///< Where `scatter` keeps off.
    std::vector<Stretch> roofed;    ///< Where it puts nothing tall.
    std::vector<std::function<void()>> scatterings;
    std::vector<std::function<void()>> checks;     ///< Once everything is placed.
    std::map<int, std::vector<Stretch>> triggers;  ///< Where each named switch fires.

private:
    std::map<std::string, int> switches;
    int nextId = 1;
};

/// What a source may say. A setup acts at once, a piece extends the ground and becomes the site,
/// and a furnishing waits until the ground is complete.
struct Command {
    enum class Kind { Setup, Piece, Furnishing };

    Kind kind;
    void (*run)(Draft&, Statement&);
};

using Commands = std::map<std::string, Command>;

Commands setupCommands();
Commands terrainCommands();
Commands mechanismCommands();
Commands routeCommands();
Commands objectCommands();
Commands decorCommands();
Commands triggerCommands();

/// Finds a name in a table, or fails with the names that there are.
template <class Table>
const auto& lookUp(const Table& table, const std::string& name, const Statement& statement) {
    const auto found = table.find(name);
    if (found != table.end()) return found->second;
    std::string known;
    for (const auto& entry : table) known += " " + entry.first;
    statement.fail("\"" + name + "\" is none of:" + known);
}

}  // namespace bake
