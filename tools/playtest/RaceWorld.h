#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/car/CarParams.h"
#include "game/race/RaceLoop.h"
#include "game/race/car/RaceCars.h"
#include "game/race/creator/LevelData.h"
#include "game/race/creator/StartPoints.h"
#include "playtest/Simulator.h"

class RaceViewRendo;

/// A level and its cars on a simulator's stage, without the screens and the HUD around a race. It
/// builds, restarts and closes them in the order in which the game does, with the game's tuning
/// file, and steps them by the race controller's own loop.
class RaceWorld : public Trackable {
public:
    explicit RaceWorld(Simulator& sim);
    ~RaceWorld() override;

    /// The car file "cars/<id>", or any other of its form.
    static CarParams readCar(int id) { return readCar("cars/" + std::to_string(id)); }
    static CarParams readCar(const std::string& path);

    /// Opens a baked map such as "1" or "smart2/5", with the first bot of each start point.
    void openMap(const std::string& name, const CarParams& player = readCar(1));

    /// Loads the theme's art, builds the level and the cars, and starts the race with no countdown.
    /// A start point beyond the end of `bots` stays empty.
    void open(LevelData level, const CarParams& player = readCar(1),
              std::vector<CarParams> bots = {});

    /// Adds a theme's art to what is loaded, so that one level can hold the props of several.
    void loadArt(int theme);

    void step(int frames = 1);
    void run(double seconds);

    /// Steps until the condition holds; false if it does not within the time.
    bool runUntil(const std::function<bool()>& condition, double seconds);

    void restart();
    void close();

    PlayerCar& car() const { return *RaceCars::instance().car; }
    BotCar& bot(int index) const { return *RaceCars::instance().bots.at(index); }
    bool allFinished() const;
    RaceViewRendo& view() const;
    const LevelData& level() const;

    StartPoints startPoints;
    int buildFrames = 0;               ///< The display frames that the last build took.
    RaceLoop loop;                     ///< The race's clock, coins and hits.
    double time = 0;                   ///< Seconds stepped since the start.
    std::vector<int> hints, itemHits;  ///< The ids reported since the start.

private:
    void build(std::vector<CarParams> bots);
    void start();

    Simulator& sim;
    bool isOpen = false;
};
