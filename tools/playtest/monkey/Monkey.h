#pragma once

#include <deque>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "playtest/Player.h"
#include "playtest/monkey/Sights.h"

/// A player who knows nothing of the game: it taps what is shown, and random places, with one
/// finger or two, swipes, presses keys, leaves the app and comes back, moves the date on, and has
/// the device's services answer at random. It watches every frame for what a player must never
/// meet, and throws a `Fault` that says what was shown and what it did last.
class Monkey {
public:
    struct Fault : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// The game has not run a frame yet.
    Monkey(Player& game, std::uint64_t seed);

    /// Decides which services the device has and how they answer; before the game starts.
    void scriptServices();

    /// Boots the game, and on the first start of a rich player gives it much of everything.
    void start(bool richSaves);

    /// Plays for this many simulated seconds.
    void play(double seconds);

    /// Quits the game, or leaves it in the background, where the system ends it.
    void leave();

    Sights::Mask reached = 0;
    int races = 0;
    /// Prints each action as it is taken.
    static inline bool tells = false;

private:
    struct Target {
        DisplayObject* object;
        std::string key;
    };

    void act();
    void tapSomething();
    void tapAnywhere();
    void tapQuickly();
    void tapTogether();
    /// One finger down for a few frames and up again.
    void press(Vec2 point);
    void swipe();
    void press();
    void pressKeys();
    void goAway();
    void jumpDate(double lowHours, double highHours);
    void jumpAFewDays() { jumpDate(1, 72); }
    void rescript();
    void strayEvent();
    void plantRichSaves();

    /// Runs frames, and watches each.
    void run(int frames);
    void runSeconds(double seconds);
    void watch();
    void check();
    [[noreturn]] void fail(const std::string& what);

    std::vector<Target> targets();
    const Target* pick(const std::vector<Target>& from);
    /// A control that has led from these sights to the ones least seen, if one is shown.
    const Target* door(const std::vector<Target>& from);
    void learnDoor();
    Vec2 anywhere();
    double now() const;
    void note(std::string action);

    double uniform(double low, double high) {
        return std::uniform_real_distribution(low, high)(chance);
    }
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(chance); }
    bool odds(double p) { return uniform(0, 1) < p; }

    Player& game;
    std::mt19937_64 chance;
    std::map<std::string, int> tapped;
    // Where each tap on a control has led from each set of sights, and how often each was seen.
    std::map<Sights::Mask, std::map<std::string, Sights::Mask>> doors;
    std::map<Sights::Mask, int> visits;
    std::string lastTap;
    Sights::Mask before = 0;
    std::deque<std::string> trail;
    bool away = false;
    long frameCount = 0;
    Sights::Mask sights = 0;
    // Seconds of the app in the foreground, when the sights last changed and when something could
    // last be touched.
    double active = 0;
    double changedAt = 0;
    double touchableAt = 0;
    int unchangedActs = 0;
};
