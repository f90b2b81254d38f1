#include "game/gui/menu/CreditsGUI.h"

#include "game/gui/Widgets.h"

namespace {

constexpr double WIDTH = 328;
constexpr double HEIGHT = 460;
constexpr double RULE_MARGIN = 20;
constexpr double GAP = 25;
constexpr double HEADING_GAP = 6;

/// A line for each piece of work.
std::string credited(std::initializer_list<const char*> works) {
    std::string lines;
    for (const char* work : works) {
        if (!lines.empty()) lines += '\n';
        lines += std::string(work) + ": The Quendry team";
    }
    return lines;
}

}  // namespace

CreditsGUI::CreditsGUI(const AssetManager& assets) : MenuPopup(assets, {WIDTH, HEIGHT}, "Credits") {
    // Each block is as tall as its lines; what is left of the panel goes evenly between them.
    double y = TITLE_BAND - HEIGHT / 2 + GAP;
    const auto write = [&](std::string_view text, double size, double height, double after = GAP) {
        Widgets::label(*this, {-WIDTH / 2, y, WIDTH, height}, text, size);
        y += height + after;
    };
    write("Pelloquin Games", 24, 30);
    write(credited({"Producer", "Development", "Art", "Game Design", "CEO", "SFX"}), 18, 124);
    write("Game tracks:", 18, 22, HEADING_GAP);
    write(credited({"Menu track", "Race track 1", "Race track 2"}), 12, 42);

    add<Quad>(WIDTH - 2 * RULE_MARGIN, 1, 0xFFFFFF, 0.5)->setPosition(RULE_MARGIN - WIDTH / 2, y);
    y += GAP;
    write("Ruvo Games", 29, 36);
}
