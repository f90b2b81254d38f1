/*
 * Plays the game with random input and stops at the first sign of trouble. A sitting calls
 * scriptServices, start, play and leave in that order; play repeats act, which rolls one action,
 * and the actions send touches, keys or events and let time pass through run. After each frame run
 * checks the balances, and every few frames what is on screen; a breach throws a Fault. The rolls
 * come from one generator, chance, so an added or reordered roll changes what a seed plays from
 * there on.
 */
#include "playtest/monkey/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/display/Button.h"
#include "extentions/AdManager.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/data/Inventory.h"
#include "game/data/SavesConfig.h"
#include "game/data/car/CarsData.h"
#include "playtest/race/Races.h"

namespace {

constexpr double HOUR = 3600;
/// How long a screen may show nothing to touch, and how long, and for how many of the monkey's
/// actions other than waits, one may stay unchanged. An advert that never closes holds the screen
/// for its timeout, as on a phone it would cover it.
constexpr double DEAD_SCREEN = AdManager::CLOSE_TIMEOUT + 30;
constexpr double TRAPPED = 120;
constexpr int TRAPPED_ACTS = 100;
constexpr int WATCH_EVERY = 6;     // frames
// Tested only inside watch, so it should stay a multiple of WATCH_EVERY: with 32 in place of 30,
// both would divide the frame count only every 96 frames.
constexpr int TARGETS_EVERY = 30;  // frames
constexpr int DRAW_EVERY = 601;    // frames
constexpr std::size_t TRAIL = 16;  // actions

// The race's keys and some that mean nothing to the game; a letter's code is its capital.
constexpr std::string_view LETTER_KEYS = "ADSZNX RCVPQ";
constexpr int OTHER_KEYS[] = {KeyCode::LEFT,  KeyCode::RIGHT,  KeyCode::UP,   KeyCode::DOWN,
                              KeyCode::ENTER, KeyCode::ESCAPE, KeyCode::BACK, KeyCode::SHIFT};
constexpr int KEY_COUNT = LETTER_KEYS.size() + std::size(OTHER_KEYS);

// Takes an index from 0 to KEY_COUNT - 1. The twelve letter keys, the space among them, come
// first, so 11 gives 'Q' and 12 the first of OTHER_KEYS.
int keyCode(int index) {
    return index < std::ssize(LETTER_KEYS) ? LETTER_KEYS[index]
                                           : OTHER_KEYS[index - LETTER_KEYS.size()];
}

// A value listed twice is twice as likely. The list must not be empty, or size() - 1 would wrap
// round.
template <class T>
T choose(std::mt19937_64& chance, std::initializer_list<T> from) {
    return from.begin()[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(chance)];
}

// The text is also the key under which taps and doors are remembered, so two objects of the same
// type and name share one count. The demangled name is allocated with malloc, hence std::free; if
// demangling fails the raw type name serves.
std::string describe(const DisplayObject& object) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> type(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), &std::free);
    std::string text = type ? type.get() : typeid(object).name();
    if (!object.name().empty()) text += " '" + object.name() + "'";
    return text;
}

std::string at(Vec2 point) {
    return "(" + std::to_string(std::lround(point.x)) + ", " +
           std::to_string(std::lround(point.y)) + ")";
}

}  // namespace

// Keeps a reference, so the player must outlive the monkey.
Monkey::Monkey(Player& player, std::uint64_t seed) : game(player), chance(seed) {}

// Which services are supported is settled here for the whole sitting, while rescript, which also
// is one of the actions in act, changes only how they answer.
void Monkey::scriptServices() {
    ScriptedServices& services = game.backend.services();
    for (ScriptedService* service : std::initializer_list<ScriptedService*>{
             &services.interstitials, &services.videos, &services.social, &services.games,
             &services.reminders, &services.tracker}) {
        service->supported = odds(0.7);
    }
    services.crashes.supported = odds(0.5);
    services.social.usable = odds(0.8);
    rescript();
}

void Monkey::rescript() {
    ScriptedServices& services = game.backend.services();
    // Zero stands twice among eight delays, so one service in four answers with no delay.
    const auto late = [this] {
        return choose(chance, {0.0, 0.0, 0.2, 1.0, 4.0, 15.0, 40.0, 120.0});
    };
    using Interstitials = ScriptedInterstitials;
    using Videos = ScriptedVideos;
    using Games = ScriptedGameService;
    using Kind = ScriptedSocialNetwork::Kind;
    services.interstitials.onLoad = choose(
        chance,
        {Interstitials::Load::Loaded, Interstitials::Load::Failed, Interstitials::Load::Never});
    services.interstitials.onShow = choose(
        chance,
        {Interstitials::Show::Closed, Interstitials::Show::Closed, Interstitials::Show::Never});
    services.videos.onLoad = choose(chance, {Videos::Load::Loaded, Videos::Load::Failed});
    services.videos.onPlay =
        choose(chance, {Videos::Play::Completed, Videos::Play::Skipped, Videos::Play::Never});
    // The type is spelled out because a list that mixes Kind with std::nullopt gives the compiler
    // nothing to deduce it from.
    services.social.onLogIn = choose<std::optional<Kind>>(
        chance, {Kind::LoggedIn, Kind::LoginCancelled, Kind::LoginFailed, std::nullopt});
    services.social.onDialog = choose<std::optional<Kind>>(
        chance, {Kind::DialogFinished, Kind::DialogCancelled, Kind::DialogFailed, std::nullopt});
    services.games.onSignIn =
        choose(chance, {Games::Answer::Succeeded, Games::Answer::Failed, Games::Answer::Never});
    services.games.onSubmit =
        choose(chance, {Games::Answer::Succeeded, Games::Answer::Failed, Games::Answer::Never});
    for (ScriptedService* service : std::initializer_list<ScriptedService*>{
             &services.interstitials, &services.videos, &services.social, &services.games}) {
        service->delay = late();
    }
    services.online = odds(0.7);
    note("services answer anew");
}

void Monkey::strayEvent() {
    // What a network sends unasked, twice, or long after the game stopped waiting for it.
    ScriptedServices& services = game.backend.services();
    using Kind = ScriptedSocialNetwork::Kind;
    // The functions run only when sent, so a score or a kind is rolled just for the event that was
    // picked.
    const std::pair<const char*, std::function<void()>> events[] = {
        {"an advert loaded", [&] { services.interstitials.loadedSignal.dispatch(); }},
        {"an advert failed", [&] { services.interstitials.failedSignal.dispatch(); }},
        {"an advert closed", [&] { services.interstitials.closedSignal.dispatch(); }},
        {"the videos ready", [&] { services.videos.initialisedSignal.dispatch(); }},
        {"a video started", [&] { services.videos.startedSignal.dispatch(); }},
        {"a video watched", [&] { services.videos.finishedSignal.dispatch(true); }},
        {"a video skipped", [&] { services.videos.finishedSignal.dispatch(false); }},
        {"a sign-in", [&] { services.games.signedInSignal.dispatch(); }},
        {"a sign-out", [&] { services.games.signedOutSignal.dispatch(); }},
        {"a sign-in failed", [&] { services.games.signInFailedSignal.dispatch("stray"); }},
        {"a score taken", [&] { services.games.scoreSubmittedSignal.dispatch(below(100000)); }},
        {"a score refused", [&] { services.games.scoreFailedSignal.dispatch("stray"); }},
        {"a social event", [&] { services.social.send(static_cast<Kind>(below(9))); }},
    };
    const auto& [name, send] = events[below(std::size(events))];
    // Noted before it is sent, so that a fault in the frame that follows finds the event in the
    // trail.
    note(std::string("hears ") + name);
    send();
    run(1);
}

void Monkey::start(bool richSaves) {
    note("starts the game");
    game.backend.startGraphics();
    game.boot();
    if (richSaves) plantRichSaves();
}

// Writes straight into the game's live objects after the boot, and saves as it goes.
void Monkey::plantRichSaves() {
    Inventory& inventory = Inventory::instance();
    // Now and then as much as the counters hold, so that every prize reaches their top.
    const bool brimming = odds(0.25);
    constexpr int MOST = std::numeric_limits<int>::max();
    // Brimming gives at most 999 below the top of an int; otherwise the sum is from 500,000 to
    // 5,499,999.
    inventory.addMoney(brimming ? MOST - below(1000) : below(5'000'000) + 500'000, true);
    inventory.addMoney(brimming ? MOST - below(100) : below(50'000) + 5'000, false);
    const std::vector<CarData> catalogue = Races::readCatalogue();
    // From 4 to CARS_COUNT cars, both included, and they are the ones with the lowest ids.
    const int owned = 4 + below(CarsData::CARS_COUNT - 3);
    for (int id = 1; id <= owned; ++id) {
        CarInventory& record = inventory.cars[id];
        record = {.id = id, .owned = true, .upgrades = {}};
        for (int upgrade = 0; upgrade < CarUpgrades::COUNT; ++upgrade) {
            // The 1 makes the full level possible: an upgrade with 5 levels gets 0 to 5.
            record.upgrades.level(upgrade) = below(catalogue.at(id).upgrades[upgrade].count + 1);
        }
    }
    inventory.selectCar(1 + below(owned));
    inventory.saveCars();
    for (int id = 0; id < Boosters::COUNT; ++id) {
        for (int count = below(6); count > 0; --count) inventory.addBooster(id, false);
    }
    // From 20 to LEVELS_COUNT + 1. At that top the loop below records progress for every id up to
    // LEVELS_COUNT.
    GameData::maxLevelId = 20 + below(GameConfig::LEVELS_COUNT - 18);
    GameData::saves->saveValue(SavesConfig::MAX_LEVEL, GameData::maxLevelId);
    for (int id = 1; id < GameData::maxLevelId; ++id) {
        inventory.saveLevelProgress(id, {.pr = true, .sc = odds(0.5), .bp = 1 + below(4)});
    }
    inventory.missionsSave.flush();
    GameManager::firstEnter = false;
    note("owns " + std::to_string(owned) + " cars and has level " +
         std::to_string(GameData::maxLevelId) + " open");
}

// The time is looked at only between actions, so the last one may run past the end, by a long wait
// for instance.
void Monkey::play(double seconds) {
    const double end = now() + seconds;
    while (now() < end) act();
}

void Monkey::leave() {
    if (odds(0.6)) {
        note("quits");
        // The event goes in before the app's own loop starts, as the monkey gets no turn while
        // that loop runs.
        game.backend.inject(AppEvent::Quit);
        game.app.run();
    } else {
        note("leaves the app in the background");
        game.backend.inject(AppEvent::Deactivate);
        run(5);
    }
}

void Monkey::act() {
    // The car drives by itself: a race under way is mostly watched, or it would seldom end.
    static const Sights::Mask RACE = Sights::bit("race");
    // True only if the race is all that is seen, apart from its boosters; any other sight beside
    // it makes the monkey act as usual.
    const bool driving = (sights & ~Sights::bit("race boosters")) == RACE;
    // A roll of 1 lies above the last bound and so means waiting. That happens in a tenth of the
    // turns elsewhere, and while driving in 0.3 + 0.7 * 0.1 = 0.37 of them.
    const double roll = driving && odds(0.3) ? 1 : uniform(0, 1);
    // Must come before the next action: the last tap has had its pause by now, and the sights show
    // where it led.
    learnDoor();
    ++visits[sights];
    // Each action takes the rolls below its bound and above the one before it; the rest wait.
    static const std::pair<double, void (Monkey::*)()> ACTIONS[] = {
        {0.44, &Monkey::tapSomething}, {0.47, &Monkey::tapQuickly}, {0.50, &Monkey::tapTogether},
        {0.58, &Monkey::tapAnywhere},  {0.65, &Monkey::swipe},      {0.76, &Monkey::press},
        {0.85, &Monkey::pressKeys},    {0.875, &Monkey::goAway},    {0.885, &Monkey::jumpAFewDays},
        {0.89, &Monkey::rescript},     {0.9, &Monkey::strayEvent},
    };
    // Finds the first bound above the roll, so the bounds must rise: 0.46 is not below 0.44 but is
    // below 0.47, and taps quickly.
    const auto action =
        std::ranges::find_if(ACTIONS, [roll](const auto& entry) { return roll < entry.first; });
    if (action != std::end(ACTIONS)) {
        (this->*action->second)();
    } else {
        const double seconds = odds(0.7) ? uniform(2, 12) : uniform(12, 45);
        note("waits " + std::to_string(std::lround(seconds)) + " s");
        runSeconds(seconds);
        // Cancels the increment below, so that waiting does not count as an attempt to leave the
        // screen.
        --unchangedActs;
    }
    // Counted before the pause, so that a change of sights during the pause still sets the count
    // back to 0.
    ++unchangedActs;
    runSeconds(uniform(0.05, 1.2));
}

// In two turns of five it prefers a control known to lead somewhere seldom seen, then falls back
// on a weighted pick, and on a random point if nothing can be touched. Only these taps teach
// learnDoor anything.
void Monkey::tapSomething() {
    const std::vector<Target> shown = targets();
    const Target* target = odds(0.4) ? door(shown) : nullptr;
    if (!target) target = pick(shown);
    if (!target) return tapAnywhere();
    const Vec2 middle = target->object->globalBounds().center();
    note("taps " + target->key + " at " + at(middle));
    ++tapped[target->key];
    lastTap = target->key;
    // Copied before the press, whose frames may already bring other sights.
    before = sights;
    press(middle);
}

void Monkey::tapQuickly() {
    // As an impatient player does, before the screen has answered the first tap.
    const std::vector<Target> shown = targets();
    const Target* target = pick(shown);
    if (!target) return tapAnywhere();
    // Taken once, since the first tap may remove the control; its object is not looked at again.
    const Vec2 middle = target->object->globalBounds().center();
    const int taps = 2 + below(3);
    note("taps " + target->key + " " + std::to_string(taps) + " times quickly");
    ++tapped[target->key];
    for (int i = 0; i < taps; ++i) {
        game.touch(TouchPhase::Began, middle);
        // May be no frame at all, and then the finger goes down and up between the same two
        // frames.
        run(below(2));
        game.touch(TouchPhase::Ended, middle);
        run(below(3));
    }
    run(1);
}

void Monkey::tapTogether() {
    // Two fingers on two controls in the same frame, lifted in the same frame.
    const std::vector<Target> shown = targets();
    // The two picks are independent and may be the same control, which then gets both fingers and
    // counts two taps.
    const Target* first = pick(shown);
    const Target* second = pick(shown);
    if (!first || !second) return tapAnywhere();
    const Vec2 one = first->object->globalBounds().center();
    const Vec2 other = second->object->globalBounds().center();
    note("taps " + first->key + " and " + second->key + " at once");
    ++tapped[first->key], ++tapped[second->key];
    game.touch(TouchPhase::Began, one, 0);
    game.touch(TouchPhase::Began, other, 1);
    run(1 + below(3));
    game.touch(TouchPhase::Ended, one, 0);
    game.touch(TouchPhase::Ended, other, 1);
    run(1);
}

void Monkey::tapAnywhere() {
    const Vec2 point = anywhere();
    note("taps " + at(point));
    press(point);
}

// Holds for one to four frames, and runs one more so that the game meets the release before the
// next action.
void Monkey::press(Vec2 point) {
    game.touch(TouchPhase::Began, point);
    run(1 + below(4));
    game.touch(TouchPhase::Ended, point);
    run(1);
}

void Monkey::swipe() {
    const std::vector<Target> shown = targets();
    const Target* target = odds(0.5) ? pick(shown) : nullptr;
    const Vec2 from = target ? target->object->globalBounds().center() : anywhere();
    // Half of the swipes run mostly sideways, at most 400 across and 60 up or down, and may end
    // outside the screen.
    const Vec2 to = odds(0.5) ? anywhere() : from + Vec2{uniform(-400, 400), uniform(-60, 60)};
    const int steps = 3 + below(30);
    note("swipes from " + at(from) + " to " + at(to) + " in " + std::to_string(steps) + " frames");
    game.touch(TouchPhase::Began, from);
    for (int i = 1; i <= steps; ++i) {
        run(1);
        // Reckoned from the start and not from the last point, so no error adds up: from x 100 to
        // 300 in 4 steps it passes 150, 200 and 250, and is at 300 before the finger lifts.
        game.touch(TouchPhase::Moved, from + (to - from) * i / steps);
    }
    game.touch(TouchPhase::Ended, to);
    run(1);
}

// The table in act means this overload and not the one with a point; the type of its member
// pointers decides that.
void Monkey::press() {
    // One thumb or two, held on controls or anywhere, and let go in either order.
    const std::vector<Target> shown = targets();
    const int fingers = odds(0.5) ? 2 : 1;
    std::vector<Vec2> points;
    std::string action = "holds";
    // The points are all chosen before the first touch, because the frames between the touches may
    // change what is shown.
    for (int finger = 0; finger < fingers; ++finger) {
        const Target* target = odds(0.85) ? pick(shown) : nullptr;
        points.push_back(target ? target->object->globalBounds().center() : anywhere());
        action +=
            (finger ? " and " : " ") + (target ? target->key : "") + " at " + at(points.back());
        if (target) ++tapped[target->key];
    }
    const int frames = 10 + below(170);
    note(action + " for " + std::to_string(frames) + " frames");
    for (int finger = 0; finger < fingers; ++finger) {
        game.touch(TouchPhase::Began, points[finger], finger);
        run(below(20));
    }
    run(frames);
    // With two fingers, 1 lifts finger 1 and then finger 0. Each keeps the index and the point
    // that it went down with.
    const int first = below(fingers);
    for (int i = 0; i < fingers; ++i) {
        const int finger = (first + i) % fingers;
        game.touch(TouchPhase::Ended, points[finger], finger);
        run(below(10));
    }
    run(1);
}

void Monkey::pressKeys() {
    const int count = odds(0.7) ? 1 : 2;
    std::vector<int> codes;
    // Two keys may turn out to be the same one, which is then sent down twice and up twice.
    for (int i = 0; i < count; ++i) codes.push_back(keyCode(below(KEY_COUNT)));
    const int frames = 1 + below(120);
    std::string action = "presses";
    for (const int code : codes) action += ' ' + std::to_string(code);
    note(action + " for " + std::to_string(frames) + " frames");
    for (const int code : codes) game.key(code, true);
    run(frames);
    for (const int code : codes) game.key(code, false);
    run(1);
}

void Monkey::goAway() {
    // Sometimes a finger is down as the app goes, and lifts only after it is back, or never.
    const bool holding = odds(0.3);
    const Vec2 point = anywhere();
    if (holding) game.touch(TouchPhase::Began, point);
    const double seconds = odds(0.8) ? uniform(0.5, 10) : uniform(10, 90);
    note(std::string("leaves the app") + (holding ? " with a finger down" : "") + " for " +
         std::to_string(std::lround(seconds)) + " s");
    game.backend.inject(AppEvent::Deactivate);
    // While this is set, run neither draws nor adds to the foreground time, and watch skips its
    // limits, so a long absence is not taken for a dead screen.
    away = true;
    runSeconds(seconds);
    // Done before the app is activated, so that it comes back to the later date.
    if (odds(0.4)) jumpDate(1, 60);
    game.backend.inject(AppEvent::Activate);
    away = false;
    run(1);
    if (holding && odds(0.5)) {
        game.touch(TouchPhase::Ended, point);
        run(1);
    }
}

// Runs no frame itself. The start date is counted in seconds: 1.5 hours add 5400.
void Monkey::jumpDate(double lowHours, double highHours) {
    const double hours = uniform(lowHours, highHours);
    game.backend.startDate += hours * HOUR;
    note("moves the date on by " + std::to_string(std::lround(hours)) + " hours");
}

void Monkey::runSeconds(double seconds) {
    run(static_cast<int>(std::lround(seconds * game.app.frameRate())));
}

// The actions pass time only through here, so their frames are all checked. Zero frames are
// allowed and do nothing. A Fault thrown by check or watch leaves the action half done, perhaps
// with a finger still down.
void Monkey::run(int frames) {
    for (int i = 0; i < frames; ++i) {
        game.app.frame();
        ++frameCount;
        if (!away) active += 1 / game.app.frameRate();
        check();
        if (frameCount % WATCH_EVERY == 0) watch();
        // Drawing now and then finds what is drawn after it has been let go.
        if (frameCount % DRAW_EVERY == 0 && !away) game.app.draw();
    }
}

// Runs in the background too. A sum that has wrapped past the top of its counter would show up
// here as negative, which the brimming saves make likelier to meet.
void Monkey::check() {
    const Inventory& inventory = Inventory::instance();
    if (inventory.bucks < 0 || inventory.diamonds < 0) {
        fail("The balance is negative: " + std::to_string(inventory.bucks) + " bucks and " +
             std::to_string(inventory.diamonds) + " diamonds");
    }
    for (int id = 0; id < Boosters::COUNT; ++id) {
        if (inventory.boosters[id] < 0) {
            fail("The stock of booster " + std::to_string(id) + " is " +
                 std::to_string(inventory.boosters[id]));
        }
    }
}

void Monkey::watch() {
    const Sights::Mask seen = Sights::seen(game);
    reached |= seen;
    static const Sights::Mask RACE = Sights::bit("race");
    // Counts the moment when the race comes into sight, so it has to compare with the old sights
    // before they are replaced below.
    if ((seen & RACE) && !(sights & RACE)) ++races;
    if (seen != sights) changedAt = active, unchangedActs = 0;
    sights = seen;
    // The sights are kept up to date even in the background; only the time limits are left out.
    if (away) return;

    if (frameCount % TARGETS_EVERY == 0 && !targets().empty()) touchableAt = active;
    // The sights must have stood still for as long, so a run of changing screens without a control
    // does not fail.
    if (active - touchableAt > DEAD_SCREEN && active - changedAt > DEAD_SCREEN) {
        fail("Nothing could be touched for " + std::to_string(std::lround(DEAD_SCREEN)) + " s");
    }
    // Both limits must be passed: a race that is only watched may last longer than 120 s, and a
    // burst of over 100 quick actions may leave a screen unchanged for less.
    if (active - changedAt > TRAPPED && unchangedActs > TRAPPED_ACTS) {
        fail("No input left the screen in " + std::to_string(unchangedActs) + " actions and " +
             std::to_string(std::lround(active - changedAt)) + " s");
    }
}

// Gathers what is shown before it throws, as the game's state is of no use to the catcher of a
// Fault, which carries only text. The last action in the trail is the one under way.
void Monkey::fail(const std::string& what) {
    std::string text = what + "\n  at " + std::to_string(std::lround(now())) +
                       " s, showing: " + Sights::list(sights) + "\n  touchable:";
    const std::vector<Target> shown = targets();
    if (shown.empty()) text += " nothing";
    for (const Target& target : shown) text += ' ' + target.key;
    text += "\n  the monkey last:";
    for (const std::string& action : trail) text += "\n    " + action;
    throw Fault(text);
}

// The pointers are not owned, and a frame may do away with their objects, so callers read the
// bounds before they run one.
std::vector<Monkey::Target> Monkey::targets() {
    std::vector<Target> found;
    const Rect screen{0, 0, GameConfig::GAME_W, GameConfig::GAME_H};
    for (DisplayObject* object : game.shown()) {
        if (object == &game.stage() || object->touchSignal.numListeners() == 0) continue;
        // The middle is both what is tested here and what gets tapped, so a control whose middle
        // is off the screen does not count as touchable.
        const Vec2 middle = object->globalBounds().center();
        if (!screen.contains(middle) || !Sights::showing(*object) || !game.reachable(*object)) {
            continue;
        }
        found.push_back({object, describe(*object)});
    }
    return found;
}

const Monkey::Target* Monkey::pick(const std::vector<Target>& from) {
    // What has been tapped less is tapped more, so that rare buttons are found.
    if (from.empty()) return nullptr;
    std::vector<double> weights;
    // Untapped weighs 1 and tapped three times 1/4, so of two such controls the first is picked
    // four times in five. An unknown key enters the map with 0. The result points into the
    // caller's vector.
    for (const Target& target : from) weights.push_back(1.0 / (1 + tapped[target.key]));
    return &from[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(chance)];
}

// Gives null if these sights have no known doors or none of them is shown. Between doors to sights
// with 12 and 3 visits it takes the second, and on a tie the one listed first. A visit is an
// action begun at those sights, not an arrival.
const Monkey::Target* Monkey::door(const std::vector<Target>& from) {
    const auto known = doors.find(sights);
    if (known == doors.end()) return nullptr;
    const Target* best = nullptr;
    int fewest = 0;
    for (const Target& target : from) {
        const auto led = known->second.find(target.key);
        if (led == known->second.end()) continue;
        const int seen = visits[led->second];
        if (!best || seen < fewest) best = &target, fewest = seen;
    }
    return best;
}

void Monkey::learnDoor() {
    if (lastTap.empty()) return;
    // A later tap on the same control replaces what was learned; one that changed nothing leaves
    // it as it was.
    if (sights != before) doors[before][lastTap] = sights;
    // Forgotten at once, so that a change brought by a later action is not credited to this tap.
    lastTap.clear();
}

Vec2 Monkey::anywhere() {
    return {uniform(0, GameConfig::GAME_W), uniform(0, GameConfig::GAME_H)};
}

double Monkey::now() const {
    return game.backend.runTimeSeconds();
}

void Monkey::note(std::string action) {
    trail.push_back(std::to_string(std::lround(now())) + " s: " + std::move(action));
    // The sights are those of the last watch, so they may be a few frames old.
    if (tells) std::printf("%s [%s]\n", trail.back().c_str(), Sights::list(sights).c_str());
    if (trail.size() > TRAIL) trail.pop_front();
}
