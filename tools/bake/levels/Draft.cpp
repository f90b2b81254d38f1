/*
 * Turns what a statement says about place and switches into x positions, a line to stand on and
 * toggle ids. The answers depend on the draft's current `site`, `marks` and `ground`, so the same
 * text can mean another place once the next piece has replaced the site.
 */
#include "bake/levels/Draft.h"

#include "bake/levels/World.h"

namespace bake {

Draft::Draft()
    : settings(Value::object({{"gravityY", 1000},
                              {"countdown", 3},
                              {"useBoosters", true},
                              {"brake", true},
                              {"boostMult", 1},
                              {"prizes", "0"}})) {
    beginGround(ground);
}

double Draft::place(const Statement& statement, const std::string& text) const {
    if (const auto pixels = asNumber(text)) return site.from + *pixels;
    // On a site from 6000 to 6800, "50%+20" splits into "50%" and +20 and gives 6400 + 20 = 6420.
    // The search skips the first character, so "-10%" keeps its sign and lies before the site.
    const std::size_t sign = std::min(text.find_first_of("+-", 1), text.size());
    const std::string base = text.substr(0, sign);
    const double offset = sign < text.size() ? statement.toNumber(text.substr(sign)) : 0;
    if (!base.ends_with('%')) return lookUp(marks, base, statement) + offset;
    return site.at(statement.toNumber(base.substr(0, sign - 1)) / 100) + offset;
}

double Draft::at(Statement& statement, double share) const {
    const auto text = statement.text("at");
    return text ? place(statement, *text) : site.at(share);
}

Stretch Draft::stretch(Statement& statement) const {
    const Stretch range{place(statement, statement.text("from").value_or("0%")),
                        place(statement, statement.text("to").value_or("100%"))};
    if (range.length() < 1) statement.fail("\"to\" must lie beyond \"from\"");
    return range;
}

const Profile& Draft::surface(Statement& statement) const {
    static const std::map<std::string, bool> IS_DECK{{"deck", true}, {"ground", false}};
    const auto on = statement.text("on");
    if (!(on ? lookUp(IS_DECK, *on, statement) : site.onDeck)) return ground;
    if (!site.deck) statement.fail("there is no deck here");
    return *site.deck;
}

Rect Draft::curtain(const Stretch& range) const {
    constexpr double MARGIN = 40;
    return Rect::fromEdges(range.from, skyline(*this), range.to,
                           ground.lowest(range.from, range.to) + MARGIN);
}

int Draft::idOf(const std::string& name) {
    // An unknown name takes the next id, and a known one keeps its own. `newId` draws on the same
    // counter, so named switches and unnamed things never share an id.
    const auto [entry, added] = switches.try_emplace(name, nextId);
    if (added) ++nextId;
    return entry->second;
}

int Draft::switchOf(Statement& statement) {
    const auto name = statement.text("switch");
    return name ? idOf(*name) : -1;
}

}  // namespace bake
