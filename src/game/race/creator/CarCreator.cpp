/*
 * Builds the cars of a race from their parameters, puts their bodies into the physics space and
 * stacks their pictures on the cars' layer. Player parameters are settled first, because bots may
 * be matched to them. Car objects are kept in the roster and set up again for later races, and a
 * restarted race skips the building altogether. Completion is signalled in both cases.
 */
#include "game/race/creator/CarCreator.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/display/MovieClip.h"
#include "engine/particles/ParticleSystem.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/data/car/CarsData.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/car/CarBodyView.h"
#include "game/race/car/CarWheelView.h"
#include "game/race/car/RaceCars.h"
#include "game/race/creator/LevelData.h"
#include "game/race/creator/StartPoints.h"
#include "game/race/physics/RacePhysics.h"
#include "game/race/view/RaceViewCurrent.h"

namespace {

constexpr int QUICK_RACE_ID = -1;
constexpr double SIGN_FPS = 12;  // of no effect, since no clock advances the marker
constexpr double BONUS_FRONT_WHEEL_SHARE = 1.0 / 3;

// How far a smart bot strays from the player's speed, and what it may gain on its own car.
constexpr double SMART_SPEED_SPREAD = 0.1;
constexpr int SMART_MOST_EXTRA_RADIUS = 5;
constexpr double SMART_MOST_EXTRA_FLIP = 0.2;

// Skins that are drawn in an order of their own.
constexpr int PARTS_BEHIND_SKIN = 3;
constexpr int FRONT_WHEEL_BEHIND_SKIN = 4;

// Works on a copy, so upgrades and the level's bonus do not pile up in the shared parameters from
// race to race.
CarParams playerParams(const LevelSettings& settings) {
    CarParams params = *GameData::currentCarParams;
    if (!GameData::currentUpgrades.isZero()) params.applyUpgrades(GameData::currentUpgrades);
    if (settings.bonus == 1) params.wheelFrontDensity *= BONUS_FRONT_WHEEL_SHARE;
    return params;
}

void matchToPlayer(CarParams& bot, const CarParams& player) {
    const double ownSpeed = bot.maxSpeed;
    bot.maxSpeed =
        player.maxSpeed * Random::between(1 - SMART_SPEED_SPREAD, 1 + SMART_SPEED_SPREAD);
    // Both wheels grow by the same amount, which keeps the difference between their radii.
    const int extraRadius = Random::below(SMART_MOST_EXTRA_RADIUS + 1);
    bot.wheelBackR += extraRadius;
    bot.wheelFrontR += extraRadius;
    bot.flipTorque *= Random::between(1, 1 + SMART_MOST_EXTRA_FLIP);
    Log::debug("CarCreator::matchToPlayer>>maxSpeed", ownSpeed, bot.maxSpeed);
}

void buildWheel(Car& car, const CarParams& params, bool isBack) {
    CarWheel& wheel = isBack ? car.backWheel : car.frontWheel;
    wheel.setup(params, !car.isBot, isBack);
    // Each wheel is given the material of the opposite one. The pointer stays good as long as the
    // car does, since both wheels are its members.
    wheel.brakeMaterial = &(isBack ? car.frontWheel : car.backWheel).material;
    car.compound.add(wheel.body);
    if (!wheel.graphic) wheel.setGraphic(CarWheelView::get(params, isBack, !car.isBot));
    car.body.attachWheel(wheel, params, isBack);
}

// The order matters: wheels are attached to a chassis that is already set up, the car's own setup
// finds its parts and pictures ready, and the whole compound enters the space last.
void build(Car& car, const CarParams& params, Vec2 start) {
    car.body.setup(params, !car.isBot, start, car.compound);
    if (!car.body.graphic) car.body.setGraphic(CarBodyView::get(params.skinId));
    buildWheel(car, params, true);
    buildWheel(car, params, false);
    car.setup(params);
    car.compound.setSpace(&RacePhysics::currentSpace());
}

void show(const Car& car, Sprite& layer) {
    const auto& view = car.body.graphic;
    layer.addChild(view);
    // Each picture inserted at this index pushes the body up by one, so the index stays behind the
    // body. With the body at 5, a first part takes 5, and a second one takes 5 and moves the first
    // to 6.
    const int behindBody = layer.childIndex(view.get());
    const auto add = [&](const DisplayObjectPtr& picture, bool behind) {
        if (picture) layer.addChildAt(picture, behind ? behindBody : layer.numChildren());
    };
    for (const auto& part : view->parts) add(part, view->skinId == PARTS_BEHIND_SKIN);
    add(car.backWheel.graphic, false);
    add(car.frontWheel.graphic, view->skinId == FRONT_WHEEL_BEHIND_SKIN);
}

void buildAll(const StartPoints& starts, std::vector<CarParams>& bots) {
    const LevelData& level = *GameData::currentLevelData;
    const CarParams player = playerParams(level.settings);
    RaceCars& cars = RaceCars::instance();

    // A bot needs both parameters and a start point: three bots with two points make two.
    const std::size_t count = std::min(bots.size(), starts.bots.size());
    while (cars.bots.size() < count) cars.bots.push_back(std::make_unique<BotCar>());
    cars.botsCount = static_cast<int>(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (level.id == QUICK_RACE_ID || level.settings.smartBot) matchToPlayer(bots[i], player);
        build(*cars.bots[i], bots[i], starts.bots[i]);
    }
    if (!cars.car) cars.car = std::make_unique<PlayerCar>();
    // A level without a start point for the player puts the car in the middle of the game area.
    build(*cars.car, player,
          starts.player.value_or(Vec2{GameConfig::GAME_W, GameConfig::GAME_H} / 2));

    Sprite& layer = RaceViewCurrent::layer(RaceViewCurrent::CARS_LAYER);
    cars.playerSign = GFXStorage::makeClip("sign_anim", SIGN_FPS, CarsData::pivots);
    // Added before the cars, so it is drawn beneath them. Bots come next, then the player's car,
    // and its rockets are on top.
    layer.addChild(cars.playerSign);
    // Needs the player's chassis, so it must come after that car is built.
    cars.placeSign();
    for (std::size_t i = 0; i < count; ++i) show(*cars.bots[i], layer);
    show(*cars.car, layer);
    layer.addChild(cars.car->body.graphic->rocketSystem);
}

}  // namespace

CarCreator& CarCreator::instance() {
    static CarCreator creator;
    return creator;
}

void CarCreator::createAllCars(const StartPoints& carsData, std::vector<CarParams> bots) {
    if (GameData::restarting) {
        RaceCars::instance().resetCars();
    } else {
        buildAll(carsData, bots);
    }
    completeSignal.dispatch();
}
