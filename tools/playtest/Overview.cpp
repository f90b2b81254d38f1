/*
 * Draws a level as one tall picture, put together from screenshots. A first run of the race gives
 * the car's trail, which is drawn into the race view with the camera paths. The same points, with
 * the coins, then decide which parts of the level are worth showing. The level is cut into rows of
 * equal length, and each row is photographed from top to bottom in as many shots as its height
 * needs. The run must come first, since it supplies the points and restarts the race before any
 * shot is taken.
 */
#include "playtest/Overview.h"

#include <algorithm>
#include <cstdio>

#include "engine/display/Shape.h"
#include "game/GameConfig.h"
#include "game/race/RaceValues.h"
#include "game/race/view/BgView.h"
#include "game/race/view/RaceViewRendo.h"
#include "game/race/view/WaterTheme.h"
#include "playtest/RaceWorld.h"

namespace {

constexpr ScreenSize PICTURE_SCREEN{1920, 1080};
// World units from left to right in one row; the layer is scaled so that this fills the game's
// width.
constexpr double ROW_LENGTH = 5000;
constexpr double HEADROOM = 160;
constexpr double BEYOND_FINISH = 500;
constexpr double LONGEST_RACE = 150;  // seconds
constexpr int ROW_GAP = 6;            // pixels
constexpr Color SEA = 0x124C88;       // the sea bed is added to what lies behind it
constexpr Color SKY = 0xBFE0F5, TRAIL = 0xE8202A, CAMERA_PATH = 0x2050FF;

using Line = std::vector<Vec2>;

Line driveThrough(RaceWorld& world) {
    Line trail;
    // The condition also does the recording: each time `runUntil` tests it, the car's position
    // joins the trail.
    world.runUntil(
        [&] {
            trail.push_back(world.car().chassis()->position());
            return world.car().finished;
        },
        LONGEST_RACE);
    std::printf("%s after %.1f s in place %d, with %d of %d coins; longest flight %.1f s\n",
                world.car().finished ? "Finished" : "Stuck", world.time, world.car().position,
                RaceValues::currentCoin, RaceValues::totalCoins, world.car().stats->airTimeMax);
    // The figures are printed before this, as they belong to the run that the restart ends.
    world.restart();
    world.step();
    return trail;
}

// The line must have at least one point, as the first is read without a check.
void drawLine(Graphics& graphics, const Line& line, Color color) {
    graphics.lineStyle(4, color, 0.8);
    graphics.moveTo(line.front().x, line.front().y);
    for (const Vec2 point : line) graphics.lineTo(point.x, point.y);
}

// Takes the top `count` lines of `rows`, at four bytes a pixel. The pixels are simply put at the
// end, so everything appended must have the same width.
void appendRows(Bitmap& picture, const Bitmap& rows, int count) {
    picture.width = rows.width;
    picture.height += count;
    picture.pixels.insert(picture.pixels.end(), rows.pixels.begin(),
                          rows.pixels.begin() + std::ptrdiff_t{4} * rows.width * count);
}

}  // namespace

void saveOverview(Simulator& sim, RaceWorld& world, const std::string& pngPath) {
    const double finish = world.level().all<FinishRecord>().at(0)->x;
    Line toShow = driveThrough(world);
    auto marks = RaceViewCurrent::layer(RaceViewCurrent::FRONT_LAYER).add<Shape>();
    drawLine(marks->graphics(), toShow, TRAIL);
    for (const GroundRecord* ground : world.level().all<GroundRecord>()) {
        if (!ground->camera || ground->vertices.empty()) continue;
        Line path = ground->vertices;
        // Vertices are relative to their ground, so its position is added to bring them into the
        // level's coordinates.
        for (Vec2& point : path) point += ground->position() + Vec2{0, ground->cameraOffsetY};
        drawLine(marks->graphics(), path, CAMERA_PATH);
        toShow.insert(toShow.end(), path.begin(), path.end());
    }
    // Coins get no line, but their points stretch the rows so that they come into view.
    for (const CoinRecord* coin : world.level().all<CoinRecord>()) {
        toShow.push_back(coin->position());
    }

    Sprite& raceLayer = *RaceViewCurrent::layer(RaceViewCurrent::LANSCAPE_LAYER).parent();
    BgView& background = *sim.find<BgView>();
    background.setVisible(false);
    sim.stage().setColor(world.level().settings.theme == WATER_THEME ? SEA : SKY);
    const double scale = GameConfig::GAME_W / ROW_LENGTH;
    const double screenHeight = GameConfig::GAME_H / scale;
    raceLayer.setScale(scale);

    Bitmap picture;
    const auto [leftmost, rightmost] = std::ranges::minmax(toShow, {}, &Vec2::x);
    const double end = std::min(rightmost.x, finish + BEYOND_FINISH);
    // With points from x = 0 to 12000 and the finish at 9000, `end` is 9500 and rows start at 0
    // and 5000.
    for (double left = leftmost.x; left < end; left += ROW_LENGTH) {
        Line inRow = toShow;
        std::erase_if(inRow, [&](Vec2 p) { return p.x < left || p.x > left + ROW_LENGTH; });
        if (inRow.empty()) continue;
        // y grows downwards, so the smallest y is the highest point. The row reaches from 320
        // above it to 40 below the lowest, which means at least one shot, and so a picture width
        // for the gap.
        const auto [highest, lowest] = std::ranges::minmax(inRow, {}, &Vec2::y);
        const double bottom = lowest.y + HEADROOM / 4;
        for (double top = highest.y - 2 * HEADROOM; top < bottom; top += screenHeight) {
            // Moves the layer the opposite way, in scaled units, so that the point (left, top)
            // lands in the screen's corner.
            raceLayer.setPosition(Vec2{left, top} * -scale);
            const Bitmap shot = sim.screenshot();
            // The last shot is cut at the row's bottom: a row 1.5 screens high takes one whole
            // shot and the upper half of a second.
            const double share = std::min(1.0, (bottom - top) / screenHeight);
            appendRows(picture, shot, static_cast<int>(share * shot.height));
        }
        Bitmap gap(picture.width, ROW_GAP);
        std::ranges::fill(gap.pixels, 0xFF);
        appendRows(picture, gap, ROW_GAP);
    }
    picture.savePng(pngPath);
    background.setVisible(true);
    discard(marks);
}

int runOverview(Simulator::Options options, Arguments& arguments) {
    const int car = static_cast<int>(arguments.number("car").value_or(1));
    const std::string map = arguments.next("MAP");
    const std::string file = arguments.next("FILE");
    // Stray words are refused here, before the engine is started.
    arguments.finish();

    options.size = PICTURE_SCREEN;
    Simulator sim(options);
    RaceWorld world(sim);
    world.openMap(map, RaceWorld::readCar(car));
    saveOverview(sim, world, file);
    return 0;
}
