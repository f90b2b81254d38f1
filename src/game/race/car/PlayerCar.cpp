/*
 * Turns keys, HUD buttons and level settings into the drive, tilt, boost and item choices that the
 * base car asks for through its overridden hooks. Flips are counted at a landing and paid in
 * seconds of boost: auto mode collects them as a charge that is released when both wheels touch
 * the ground, and manual mode puts them in a capped tank. A booster's time is separate and is
 * spent before either. Sound, flame and blinking follow the same timers, which are cleared at
 * setup and at each restart.
 */
#include "game/race/car/PlayerCar.h"

#include <algorithm>
#include <array>

#include "engine/app/Input.h"
#include "game/GameData.h"
#include "game/data/car/CarParams.h"
#include "game/data/car/CarsData.h"
#include "game/race/car/CarBodyView.h"
#include "game/race/car/CarWheelView.h"
#include "game/race/car/PlayerController.h"
#include "game/race/creator/LevelData.h"
#include "game/race/item/ItemsData.h"
#include "game/sounds/RaceSounds.h"
#include "sound/Snd.h"
#include "utils/input/KeyState.h"

namespace {

using Keys = std::array<int, 2>;
constexpr Keys BRAKE_KEYS{'S', KeyCode::DOWN};
constexpr Keys BACK_TILT_KEYS{'A', KeyCode::LEFT};
constexpr Keys FRONT_TILT_KEYS{'D', KeyCode::RIGHT};
constexpr Keys BOOST_KEYS{'Z', 'N'};
constexpr Keys ITEM_KEYS{'X', KeyCode::SPACE};

// The entry for n flips is at n - 1, and the last one serves for any greater number.
constexpr std::array FLIP_SOUNDS{"flip", "flip_double", "flip_triple", "flip_mega"};
constexpr double EXTRA_FLIP_SHARE = 0.5;  // of the first flip's reward
constexpr double HARD_LANDING_SPEED = 1000;
constexpr double FLAME_AFTERGLOW = 0.2;

// Shares of the top speed.
constexpr double SHOUT_ABOVE = 1.5;
constexpr double SHOUT_AGAIN_BELOW = 0.5;

constexpr double BLINK_PERIOD = 0.2;
constexpr double BLINK_FAINTEST = 0.4;

bool held(const Keys& keys) {
    return std::ranges::any_of(keys, KeyState::isDown);
}

void play(std::string_view sound) {
    RaceSounds::instance().playSnd(sound);
}

}  // namespace

// Reads the current level's settings, so the level must be loaded first. The car's pictures should
// be in place too, since the reset at the end clears their flame and fading.
void PlayerCar::setup(const CarParams& params) {
    const LevelSettings& settings = GameData::currentLevelData->settings;
    unlimBoost = settings.unlimBoost;
    autoBoost = settings.autoBoost;
    disableAccel = settings.disableAccel;
    FRONT_FLIP_BOOST = CarsData::F_FLIP_REWARD + params.boostRewardDelta;
    BACK_FLIP_BOOST = CarsData::B_FLIP_REWARD + params.boostRewardDelta;
    skinId = params.skinId;
    maxSpeed = params.maxSpeed;

    Car::setup(params);
    // Comes after the base setup, so that the level's multiplier acts on the force which that
    // leaves.
    boostForce *= settings.boostMult;
    boostSnd = RaceSounds::instance().boost;
    resetRace();
}

void PlayerCar::setParams(const CarParams& params) {
    Car::setParams(params);
    transmissionAuto = params.transAuto > 0;
}

void PlayerCar::restart() {
    resetRace();
    Car::restart();
}

void PlayerCar::resetRace() {
    hitDelay = finishDelay = continuousBoostTimeLeft = boostCharge = 0;
    // Auto mode starts with nothing and must earn its boost, while manual mode starts with a full
    // tank.
    boostTime = autoBoost ? 0 : boostTimeMax;
    canEmoPlay = true;
    ownStats.reset();
    applyAlpha(1);
    stopBoostSound();
    if (body.graphic) body.graphic->stopBoost();
}

void PlayerCar::stop() {
    stopBoostSound();
    // Boosting is silent from here until the next setup fetches the sound again.
    boostSnd.reset();
    Car::stop();
}

void PlayerCar::update(double step) {
    // Goes ahead of the base update, so that a charge released now is at hand in this same step.
    releaseCharge();
    shoutForJoy();
    blink(step);
    Car::update(step);
    if (!finished && finishDelay > 0) {
        finishDelay -= step;
        // The delay is no longer positive here, so the finish is not processed again on the next
        // step.
        if (finishDelay <= 0) processFinish();
    }
}

void PlayerCar::releaseCharge() {
    if (boostCharge <= 0 || !backWheel.hasGround() || !frontWheel.hasGround()) return;
    // The charge replaces what was left of the last one: with 0.3 seconds left and 1 earned, the
    // boost lasts 1 second.
    boostTime = std::exchange(boostCharge, 0);
    startFlame(boostTime);
}

void PlayerCar::startFlame(double seconds) {
    if (body.graphic)
        body.graphic->startBoost(std::max(seconds, continuousBoostTimeLeft) + FLAME_AFTERGLOW);
}

// Two thresholds keep the shout from repeating while the speed wavers. With a top speed of 400 it
// sounds above 600 and is armed again below 200.
void PlayerCar::shoutForJoy() {
    if (canEmoPlay && speed > SHOUT_ABOVE * maxSpeed) {
        canEmoPlay = false;
        play("yeehhaa");
    }
    if (speed < SHOUT_AGAIN_BELOW * maxSpeed) canEmoPlay = true;
}

void PlayerCar::blink(double step) {
    if (hitDelay <= 0) return;
    hitDelay -= step;
    const double sawTooth = std::fmod(hitDelay, BLINK_PERIOD) / BLINK_PERIOD;
    // With 0.3 seconds left the saw tooth is at 0.5 and the alpha at 0.7. The last step sets 1, or
    // the car would stay faint after the protection ends.
    applyAlpha(hitDelay <= step ? 1 : std::lerp(BLINK_FAINTEST, 1, sawTooth));
}

void PlayerCar::applyAlpha(double alpha) {
    if (body.graphic) body.graphic->applyAlpha(alpha);
    for (const CarWheel* wheel : {&backWheel, &frontWheel}) {
        if (wheel->graphic) wheel->graphic->setAlpha(alpha);
    }
}

void PlayerCar::processFinishDelayed(bool begin, double delay) {
    // Leaving the zone drops the countdown, and entering it again starts from the full delay.
    finishDelay = begin ? delay : 0;
}

void PlayerCar::getDrive() {
    brake = !disableAccel && (PlayerController::brake || held(BRAKE_KEYS));
    // No key is needed to drive: the car accelerates whenever it does not brake, unless the level
    // disables both.
    accel = !disableAccel && !brake;
}

void PlayerCar::getTilt() {
    const bool back = PlayerController::back_tilt || held(BACK_TILT_KEYS);
    const bool front = PlayerController::front_tilt || held(FRONT_TILT_KEYS);
    // Front gives 1 and back -1, so both together cancel out.
    tilt = body.reseting ? 0 : int{front} - int{back};
}

bool PlayerCar::getJump() {
    return PlayerController::jump;
}

// A booster works without a key and even under braking. Otherwise auto mode fires by itself but
// pauses while the brake is on, and manual mode needs the button or a key.
bool PlayerCar::getBoost() {
    if (finished) return false;
    if (continuousBoostTimeLeft > 0) return true;
    if (autoBoost) return unlimBoost || (!brake && boostTime > 0);
    return (unlimBoost || boostTime > 0) && (PlayerController::boost || held(BOOST_KEYS));
}

// A manual tank with 1.5 seconds takes just 0.5 of a reward of 1, as it holds 2; the auto charge
// has no such cap.
void PlayerCar::addBoost(double seconds) {
    if (autoBoost) {
        boostCharge += seconds;
    } else {
        boostTime = std::min(boostTime + seconds, boostTimeMax);
    }
}

void PlayerCar::boost(double step) {
    // Booster time goes first, which spares the earned boost and is not counted in the statistics.
    if (continuousBoostTimeLeft > 0) {
        continuousBoostTimeLeft -= step;
    } else if (!unlimBoost) {
        boostTime = std::max(0.0, boostTime - step);
        ownStats.boostTime += step;
    }
    // In auto mode the flame is timed by startFlame instead of being switched here.
    if (!autoBoost && body.graphic) body.graphic->setBoost(true);
    if (boostSnd && !boostSnd->isPlaying()) boostSnd->play();
    Car::boost(step);
}

void PlayerCar::stopBoost() {
    stopBoostSound();
    if (!autoBoost && body.graphic) body.graphic->setBoost(false);
    Car::stopBoost();
}

void PlayerCar::stopBoostSound() {
    if (boostSnd && boostSnd->isPlaying()) boostSnd->stop();
}

void PlayerCar::addBoostBooster(double seconds) {
    // A new booster replaces the time left of an old one and does not add to it.
    continuousBoostTimeLeft = seconds;
    if (autoBoost) startFlame(seconds);
}

void PlayerCar::addMagnetBooster(double radius) {
    body.setCollectorRadius(radius);
}

void PlayerCar::gearChange(int value) {
    if (!transmission || transmissionAuto) return;
    // Counts from the present gear, with a negative one taken as 0, so a shift up from -1 asks for
    // gear 1.
    gearHand = std::clamp(std::max(gear, 0) + value, 0, gearMax);
}

void PlayerCar::processLand() {
    const double turned = rotation - startFlyAngle;
    // Rounds to whole turns, so a flip counts from about half a turn: 5 radians make 0.8 of a turn
    // and count as one, 3 make 0.48 and count as none.
    const int flips = static_cast<int>(std::lround(std::abs(turned) / (2 * PI)));
    if (flips > 0) {
        const bool front = turned > 0;
        ownStats.addFlips(flips, front);
        play(FLIP_SOUNDS[std::min<std::size_t>(flips, FLIP_SOUNDS.size()) - 1]);
        // Each flip after the first adds half a reward, so three flips pay twice the reward of
        // one.
        addBoost((front ? FRONT_FLIP_BOOST : BACK_FLIP_BOOST) *
                 (1 + EXTRA_FLIP_SHARE * (flips - 1)));
        stuntCallback(front ? FRONT_FLIP : BACK_FLIP, flips);
    }
    if (speed > HARD_LANDING_SPEED) play("car_land");
}

bool PlayerCar::addItem(int id) {
    if (!Car::addItem(id)) return false;
    play("item_picked");
    itemAddSignal.dispatch(id);
    return true;
}

bool PlayerCar::getUseItem(double, bool control) {
    if (finished || itemId == NO_ITEM || !(control || held(ITEM_KEYS))) return false;
    // A bolt is held back while there is no target, but a missile goes off with or without one.
    if (itemId == ItemsData::BOLT) return findTargets();
    if (itemId == ItemsData::MISSILE) findTargets();
    return true;
}

void PlayerCar::applyItem(int id, const physics::Body* item, physics::Body* part) {
    // Tested before the base handles the hit, so the shield as it was at that moment decides. A
    // shielded car gets no protection time and does not blink.
    if (shield == 0) hitDelay = HIT_DELAY;
    Car::applyItem(id, item, part);
}
