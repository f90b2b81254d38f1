/*
 * Builds and drives the picture of a race: a background and, over it, a race layer whose child
 * layers hold the level. Those layers are made once in the constructor, while the background is
 * made in setup and discarded in clearAll, so setup has to run before setParent and update.
 * Ground, finish and other objects go into the child layers, and the camera then moves and scales
 * the race layer as a whole.
 */
#include "game/race/view/RaceViewRendo.h"

#include "engine/display/Shape.h"
#include "game/GameConfig.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/creator/LevelRecords.h"
#include "game/race/obj/CameraZone.h"
#include "game/race/view/BgView.h"
#include "game/race/view/LevelDrawing.h"
#include "game/race/view/WaterTheme.h"

namespace {

constexpr int NIGHT_CITY_THEME = 1;
constexpr int DAY_CITY_THEME = 2;
constexpr double FINISH_ALPHA = 0.25;

TexturePtr surfaceLine(int lineId) {
    const int theme = GFXStorage::themeId;
    // A nonzero lineId changes the picture only in the two city themes.
    const bool city = theme == NIGHT_CITY_THEME || theme == DAY_CITY_THEME;
    return GFXStorage::getTexture(city && lineId != 0 ? "road0_1" : "road0");
}

}  // namespace

RaceViewRendo::RaceViewRendo() : raceLayer(std::make_shared<Sprite>()) {
    raceLayer->setTouchable(false);
    for (auto& layer : layers) layer = raceLayer->add<Sprite>();
}

void RaceViewRendo::setup() {
    // A restart without clearAll in between keeps the background it has.
    if (!bgView) {
        bgView = std::make_shared<BgView>();
        bgView->setup();
    }
    // Forgets only which path was in use, so the first path of the new run does not switch easing
    // on; the paths themselves stay for a restart.
    cameraPathes.reset();
    raceCamera.setup(*raceLayer, GameConfig::GAME_W, GameConfig::GAME_H);
    raceLayer->addChild(layers[RaceViewCurrent::FRONT_LAYER]);
}

void RaceViewRendo::addCameraPath(std::vector<Vec2> points) {
    cameraPathes.addPathByPoints(std::move(points));
}

void RaceViewRendo::addFinish(const FinishRecord& record) {
    const TexturePtr texture = GFXStorage::getTexture("finish");
    if (!texture) return;
    const auto marker = layers[RaceViewCurrent::LANSCAPE_LAYER]->add<Shape>();
    // The record gives the centre, while the rectangle is drawn from its top left corner.
    marker->setPosition(record.x - record.width / 2, record.y - record.height / 2);
    marker->setAlpha(FINISH_ALPHA);
    marker->graphics().beginTextureFill(texture);
    // The marker is one picture wide from the finish's left edge; only its height follows the
    // record.
    marker->graphics().drawRect(0, 0, texture->width(), record.height);
    marker->graphics().endFill();
}

void RaceViewRendo::addGround(double x, double y, const std::vector<Vec2>& points, bool drawLine,
                              bool drawShape, double maxY, int lineId) {
    if (points.size() < 2) return;
    const auto strip = std::make_shared<Shape>();
    strip->setPosition(x, y);
    // The sea bed's sand is added to the water behind it; its crust covers both, to keep its ink.
    auto crust = strip;
    if (GFXStorage::themeId == WATER_THEME) {
        strip->setBlendMode(BlendMode::Add);
        crust = std::make_shared<Shape>();
        crust->setPosition(x, y);
    }

    if (const TexturePtr earth = GFXStorage::getTexture("road1"); drawShape && earth) {
        // The surface is closed by two corners straight below its ends: with a bottom of 700,
        // points (0, 10) and (50, 20) become (0, 700), (0, 10), (50, 20), (50, 700).
        const double bottom = maxY + GameConfig::GAME_H;
        std::vector<Vec2> outline{{points.front().x, bottom}};
        outline.insert(outline.end(), points.begin(), points.end());
        outline.push_back({points.back().x, bottom});
        LevelDrawing::fill(*strip, outline, earth);
    }

    int layer = RaceViewCurrent::LANSCAPE_LAYER;
    if (drawLine) {
        TexturePtr line = surfaceLine(lineId);
        // Without the usual surface picture, one for this lineId is tried. The strip then goes to
        // the front decor layer, fill included, even if that picture is missing too.
        if (!line) {
            line = GFXStorage::findTexture("road0_" + std::to_string(lineId));
            layer = RaceViewCurrent::FRONT_DECOR_LAYER;
        }
        if (line) LevelDrawing::line(*crust, points, line);
    }
    layers[layer]->addChild(strip);
    // Added after the strip to be drawn over it. Outside the water theme both are the same shape,
    // which is added once.
    if (crust != strip) layers[layer]->addChild(crust);
}

void RaceViewRendo::setParent(Sprite& parent) {
    parent.addChild(bgView);
    parent.addChild(raceLayer);
}

void RaceViewRendo::update(double /*time*/, double targetX, double targetY, double speed) {
    // A focused point wins over a zone, and a zone over the car. The zone's method dereferences
    // CameraZone::current, so it is reached only when that is set.
    if (CameraZone::focusedOnPoint) {
        raceCamera.focusOnPoint(targetX, targetY);
    } else if (CameraZone::current) {
        raceCamera.focusOnCameraZone(targetX, targetY);
    } else {
        raceCamera.focusOnCar(cameraPathes, targetX, targetY, speed);
    }
    // The background follows the target itself, not the camera's eased centre.
    bgView->update(targetX, targetY);
}

void RaceViewRendo::clearAll() {
    using Id = RaceViewCurrent;
    // The layer sprites are emptied but not replaced: the next build adds to the same ones.
    for (const int id : {Id::OBJECTS_LAYER, Id::PARTICLES_LAYER, Id::CARS_LAYER, Id::LANSCAPE_LAYER,
                         Id::FRONT_DECOR_LAYER, Id::FRONT_LAYER}) {
        layers[id]->dispose();
    }
    cameraPathes.clear();
    discard(bgView);
}

Sprite* RaceViewRendo::getContainer(int id) {
    // The view keeps ownership; callers only borrow the pointer.
    return id >= 0 && id < RaceViewCurrent::LAYER_COUNT ? layers[id].get() : nullptr;
}
