/*
 * Runs a race from the countdown to the results, joining the simulation loop, the HUD, the sounds
 * and the camera view. Each frame goes through `onFrame` to `advance`, which runs the countdown if
 * there is one, steps the loop and updates the HUD; the loop and the car report back through
 * callbacks. `_paused` halts that path while frames keep coming. `closeSignal` carries true for a
 * restart and false for leaving, and on a restart `stop` keeps the world, HUD and sounds. `start`
 * needs the cars and the view to exist already.
 */
#include "game/states/RaceState.h"

#include "engine/display/Stage.h"
#include "extentions/AdManager.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/data/Inventory.h"
#include "game/data/RouletteData.h"
#include "game/data/vo/LevelMissionsVO.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/gui/HintGUI.h"
#include "game/gui/ingame/InGameGUI.h"
#include "game/race/RaceValues.h"
#include "game/race/car/RaceCars.h"
#include "game/race/creator/LevelData.h"
#include "game/race/item/ItemsData.h"
#include "game/race/particles/ExplodeAnim.h"
#include "game/race/particles/TntParticles.h"
#include "game/race/physics/RacePhysics.h"
#include "game/race/view/RaceViewCurrent.h"
#include "game/sounds/RaceSounds.h"
#include "sound/Snd.h"

namespace {

constexpr double RESULTS_DELAY = 1;
constexpr double CLOSE_DELAY = 0.5;
constexpr int RESTART_KEY = 'R';
constexpr int GEAR_DOWN_KEY = 'C';
constexpr int GEAR_UP_KEY = 'V';

IRaceView& view() {
    return *RaceViewCurrent::current;
}

RaceSounds& sounds() {
    return RaceSounds::instance();
}

// The timer is a member of the state rather than a local, so that `stop` can cancel a call still
// pending.
void callLater(Tween& timer, double seconds, Callback<> call) {
    Stage::instance().juggler().add(&timer.reset(nullptr, seconds).onComplete(std::move(call)));
}

}  // namespace

void RaceState::start() {
    waitHint = NO_HINT;
    _paused = finished = closing = false;
    connectWorld();
    prepareMissions();

    // Nothing is played yet; this only fetches the time at which the first ambient sound is due.
    if (!GameConfig::lowQuality) themeSfxTime = sounds().generateThemeSfx(0);
    engine.emplace(car->skinId);
    view().setup();
    view().setParent(container);
    view().cameraTween(false);
    Stage::instance().enterFrameSignal.add({this, &RaceState::onFrame});
    Stage::instance().keyDownSignal.add({this, &RaceState::onKeyDown});

    raceSettings.parse(GameData::currentLevelData->settings);
    setUpHud();
    const bool countsDown = raceSettings.countdown > 0;
    // Without a countdown the cars may drive at once; otherwise `countDown` releases them.
    RaceCars::instance().setDrive(!countsDown);
    if (countsDown) {
        // Clears the choice of an earlier race before the player picks again.
        Boosters::current = {};
        if (raceSettings.useBoosters) inGameGUI->showBoostersSelect();
    }
}

void RaceState::connectWorld() {
    car = RaceCars::instance().car.get();
    loop.start(*car);
    loop.clockCallback = {this, &RaceState::onClock};
    loop.coinCallback = {this, &RaceState::onCoinPaid};
    loop.itemHitCallback = {this, &RaceState::onItemHit};
    RacePhysics::instance().hintCallback = {this, &RaceState::onHint};
    car->itemAddSignal.add({this, [this](int itemId) { inGameGUI->showItem(itemId); }});
    car->finishSignal.addOnce({this, &RaceState::onFinish});
    // Given as a function, so that each query gets the car's present position.
    sounds().listener = [chassis = car->chassis()] { return chassis->position(); };
}

void RaceState::prepareMissions() {
    const LevelMissionsVO* missions = GameData::currentMissions.get();
    car->stats->destType = missions ? missions->getDestType(GameData::themeId) : -1;
    car->stats->coin = missions && missions->getCoin();
    car->stats->hidden = missions && missions->getHidden();

    // Hints are for a level not yet beaten. On map 3 they are skipped with `maxLevelId` 5, but
    // shown with `maxLevelId` 3 while the first mission is still active.
    const bool wonBefore = missions && missions->mission1 && !missions->mission1->active;
    skipHint = wonBefore || GameData::maxLevelId > GameData::mapNumber();
    if (skipHint) RaceValues::hideJump = RaceValues::hideTilt = false;
}

void RaceState::setUpHud() {
    // The HUD survives a restart, so its listeners are connected only when it is created;
    // otherwise one tap would be handled twice.
    if (!inGameGUI) {
        inGameGUI = std::make_shared<InGameGUI>();
        inGameGUI->closeSignal.add({this, &RaceState::onClose});
        inGameGUI->restartSignal.add({this, &RaceState::onRestart});
        inGameGUI->pauseSignal.add({this, &RaceState::onPause});
        inGameGUI->setCallbacks({this, &RaceState::onUseItem});
        inGameGUI->hintHideCallback = {this, &RaceState::onHintOff};
    }
    inGameGUI->updateCoins(RaceValues::currentMoney);
    car->setStuntCallback({inGameGUI.get(), &InGameGUI::showStunt});
    inGameGUI->setup(raceSettings.countdown > 0, GameData::isOrdinaryLevel());
    container.addChild(inGameGUI);
}

void RaceState::stop() {
    // With the frame listener about to go, nothing would run the coin's envelope to its end, so
    // the sound is muted here. It is null if the bank is not initialised.
    if (sounds().coin) sounds().coin->setVolume(0);
    engine->stop();
    engine.reset();
    Stage::instance().enterFrameSignal.removeAllOf(this);
    Stage::instance().keyDownSignal.removeAllOf(this);
    // Keeps the results window or the closing signal from arriving after the race is gone.
    resultsDelay.cancel();
    closeDelay.cancel();
    view().cameraTween(false);
    car->itemAddSignal.removeAll();
    car->finishSignal.removeAll();
    RouletteData::clear();
    results.flush();
    // A restart reuses what is loaded, so only the per-run parts above are undone.
    if (GameData::restarting) return;

    sounds().release();
    discard(inGameGUI);
    clearWorld();
}

void RaceState::clearWorld() {
    ExplodeAnim::clearAll();
    TntParticles::clearAll();
    GameData::currentMissions = nullptr;
    ItemsData::clearItems();
    RaceValues::clearObjects();
    RaceCars::instance().stopCars();
    RacePhysics::instance().clearAll();
    GFXStorage::clearAll();
    // The view leaves the screen but stays in `RaceViewCurrent`, ready for the next race.
    view().removeFromParent();
    view().clearAll();
}

void RaceState::setPaused(bool value) {
    if (value) {
        sounds().stopSnd("boost", true);
    } else {
        sounds().resumeSnd("boost");
    }
    _paused = value;
}

// The race moves by a fixed step per frame, whatever time has really passed, while the sounds run
// on real seconds. `_paused` is read again after `advance` because a hint raised during the step
// can pause the race.
void RaceState::onFrame(double seconds) {
    if (!_paused) advance(GameConfig::frameTime);
    if (_paused) {
        engine->pause();
    } else {
        engine->update(car->backWheel.body->angularVelocity());
    }
    sounds().advanceTime(seconds);
}

void RaceState::advance(double step) {
    // Read before `countDown` changes the value, so the step that ends the countdown still counts
    // as part of it. With 0.01 left and a step of 0.02, the loop gets false now and true from the
    // next step on.
    const bool countingDown = raceSettings.countdown > 0;
    if (countingDown) countDown(step);
    loop.step(step, !countingDown);
    inGameGUI->setTimer(loop.timerSeconds());
    inGameGUI->update(step);
}

void RaceState::countDown(double step) {
    // Needs the value before the subtraction, to find a cue lying between it and the value after
    // the step.
    sounds().updateCountdown(raceSettings.countdown, step);
    raceSettings.countdown -= step;
    inGameGUI->updateLights(raceSettings.countdown);
    if (raceSettings.countdown > 0) return;

    // Reached once per countdown, since `advance` stops calling this method when the value is no
    // longer above zero.
    RaceCars::instance().setDrive(true);
    inGameGUI->hideBoosterSelect();
    applyBoosters();
    if (waitHint != NO_HINT) showHint(waitHint);
}

void RaceState::onClock(double raceTime) {
    if (!GameConfig::lowQuality && raceTime >= themeSfxTime) {
        themeSfxTime = sounds().generateThemeSfx(raceTime, true);
    }
}

void RaceState::applyBoosters() {
    const auto& chosen = Boosters::current;
    const auto& values = Boosters::VALUES;
    if (chosen[Boosters::BOOST_ID]) car->addBoostBooster(values[Boosters::BOOST_ID]);
    if (chosen[Boosters::MAGNET_ID]) car->addMagnetBooster(values[Boosters::MAGNET_ID]);
    if (chosen[Boosters::COIN_X2_ID]) RaceValues::coinMult = values[Boosters::COIN_X2_ID];
}

void RaceState::onCoinPaid() {
    inGameGUI->updateCoins(RaceValues::currentMoney);
    sounds().playCoin();
}

void RaceState::onItemHit(int itemId) {
    inGameGUI->showItemHit(itemId);
}

void RaceState::onUseItem() {
    if (car->getUseItem(0, true)) car->useItem(car->itemId);
}

void RaceState::onHint(int hint) {
    if (skipHint) return;
    if (hint == HintGUI::BOOSTER) {
        // There is no point in pointing at a booster that the player has none of.
        if (Inventory::instance().boosters[Boosters::BOOST_ID] <= 0) return;
        inGameGUI->markBooster();
    }
    // The acceleration hint is stored for `countDown` to show when the lights are done, as showing
    // it would pause the countdown. Any other hint is shown at once and clears a waiting one.
    waitHint = hint == HintGUI::ACCEL ? hint : NO_HINT;
    if (waitHint == NO_HINT) showHint(hint);
}

void RaceState::showHint(int hint) {
    inGameGUI->showHint(hint);
    setPaused(true);
}

void RaceState::onHintOff() {
    setPaused(false);
    inGameGUI->pause(false);
}

void RaceState::onPause(bool stop, bool show) {
    // `stop` forces a pause, and without it the call toggles: a running race pauses and a paused
    // one resumes.
    const bool wanted = stop || !_paused;
    // Leaving the app puts the pause window over an open hint, which still holds the race after it.
    if (wanted || !inGameGUI->hintOpen()) setPaused(wanted);
    if (show && !finished) inGameGUI->pause(wanted);
}

void RaceState::onFinish() {
    engine->stop();
    finished = true;
    RaceValues::finishTime = loop.time();
    RaceValues::place = car->position;

    // The results are worked out at once and only their window is delayed, so later movement of
    // the car does not change its place or time.
    results = RaceResults::process(car->position, loop.time(), *car->stats);
    if (results.roulette) RouletteData::fillItems(GameData::currentMapId);
    const auto showResults = [this] {
        inGameGUI->showLevelComplete(results.roulette, results.total);
    };
    callLater(resultsDelay, RESULTS_DELAY, {this, showResults});
}

void RaceState::onRestart() {
    // Ignored once leaving has begun, so that a restart cannot cut into the advert or the delay.
    if (!closing) closeSignal.dispatch(true);
}

void RaceState::onClose() {
    // Lets only the first request through; a second tap would ask for another advert and start the
    // delay again.
    if (std::exchange(closing, true)) return;
    inGameGUI->setTouchable(false);
    const Callback<> leave{this, [this] { closeSignal.dispatch(false); }};
    const Callback<> leaveSoon{this, [this, leave] { callLater(closeDelay, CLOSE_DELAY, leave); }};
    // If an advert is shown, it is given the continuation to run; if not, the continuation runs
    // here. Either way the closing delay follows before the signal.
    if (!AdManager::instance().showInterstitial(leaveSoon)) leaveSoon();
}

void RaceState::onKeyDown(int key) {
    if (key == RESTART_KEY) onRestart();
    if (key == GEAR_DOWN_KEY) car->gearChange(-1);
    if (key == GEAR_UP_KEY) car->gearChange(1);
}
