/*
 * Builds a level's objects from its records, a limited number per frame, so that loading is spread
 * out instead of blocking one long frame. Parsing prepares the world and subscribes the step to
 * the frame signal; each step feeds records to the builder, and the end of the last layer finishes
 * the work. A restart just resets the objects and counters and completes at once.
 */
#include "game/race/creator/LevelCreator.h"

#include <algorithm>

#include "engine/display/Stage.h"
#include "game/GameData.h"
#include "game/data/vo/LevelMissionsVO.h"
#include "game/race/RaceValues.h"
#include "game/race/creator/RecordBuilder.h"
#include "game/race/item/ItemsData.h"
#include "game/race/physics/Materials.h"
#include "game/race/physics/RacePhysics.h"
#include "game/race/view/RaceViewCurrent.h"

LevelCreator::LevelCreator() = default;
LevelCreator::~LevelCreator() = default;

physics::BodyPtr LevelCreator::createCircleBody(physics::BodyType type,
                                                const physics::Filter& filter, bool sensor,
                                                const PointRecord* obj, double r) {
    // Without a record the body starts at the origin, and the caller has to place it.
    const auto body = physics::Body::create(type, obj ? obj->position() : Vec2{});
    body->addCircle(r, {Materials::DEFAULT, filter, sensor});
    return body;
}

physics::BodyPtr LevelCreator::createRectBody(physics::BodyType type, const physics::Filter& filter,
                                              bool sensor, const BoxRecord& obj) {
    const auto body = physics::Body::create(type, obj.position());
    body->addBox(obj.width, obj.height, {Materials::DEFAULT, filter, sensor});
    return body;
}

void LevelCreator::parse(std::shared_ptr<const LevelData> obj, StartPoints& carsData) {
    if (GameData::restarting) RaceValues::resetObjects();
    RaceValues::currentCoin = RaceValues::currentMoney = RaceValues::kill = 0;
    if (GameData::restarting) {
        completeSignal.dispatch();
        return;
    }

    level = std::move(obj);
    // Missions that are already set are kept, and otherwise they come from the level's settings.
    if (!GameData::currentMissions) {
        GameData::currentMissions = std::make_shared<LevelMissionsVO>(level->settings);
    }
    physics::Space& space = RacePhysics::currentSpace();
    // Levels set the vertical pull alone; the horizontal one stays as it is.
    space.setGravity({space.gravity().x, level->settings.gravityY});
    RaceValues::timeLimit = level->settings.timelimit;
    builder = std::make_unique<RecordBuilder>(space, *RaceViewCurrent::current, carsData);
    ItemsData::fillItemPools();

    if (enterLayer(0)) {
        Stage::instance().enterFrameSignal.add({this, &LevelCreator::step});
    } else {
        // A level with no layers to build completes within this call, so listeners must be added
        // before parsing.
        finish();
    }
}

/// Moves the cursor to the first layer from `first` on that is not null, if there is one.
bool LevelCreator::enterLayer(std::size_t first) {
    layerPos = first;
    currentLayerPos = 0;
    while (layerPos < level->layers.size() && !level->layers[layerPos]) ++layerPos;
    return layerPos < level->layers.size();
}

void LevelCreator::step() {
    const LevelData::Layer& layer = *level->layers[layerPos];
    // Layers beyond the end of the table use its last entry.
    const int turns = OBJ_PER_FRAME[std::min(layerPos, OBJ_PER_FRAME.size() - 1)];
    for (int turn = 0; turn < turns; ++turn) {
        // The end of a layer also ends the frame's work. At 10 records per frame, a layer of 25
        // takes three frames, and the next layer starts in the fourth.
        if (currentLayerPos == layer.size()) {
            if (!enterLayer(layerPos + 1)) finish();
            return;
        }
        builder->build(layer[currentLayerPos++]);
    }
}

void LevelCreator::finish() {
    Stage::instance().enterFrameSignal.removeAllOf(this);
    builder->finish();
    builder = nullptr;
    level = nullptr;
    // Dispatched last, when the builder and level are already released, so a listener finds this
    // object idle.
    completeSignal.dispatch();
}
