#pragma once

#include <memory>
#include <string>

#include "signals/Trackable.h"

class DailyPrizeGUI;
class GarageState;
class IState;
class LevelMapState;
class MenuState;
class PreRaceState;
class RaceState;
class RouletteGUIRnedo;
class Sprite;

/// Owns the run after start-up: the five screen states, the moves between them, and the daily
/// prize.
class GameManager : public Trackable {
public:
    /// The screens draw into `root`; the prize windows lie on `stage`.
    GameManager(Sprite& root, Sprite& stage);
    ~GameManager() override;

    /// True in the very first run, until the first race is left.
    static inline bool firstEnter = false;

    void setState(IState& state, bool release = false);
    void stopCurrentState(bool release = false);

    /// Reads the files of the map and the car that GameData names, and enters the pre-race.
    void loadCarAndLevel();
    void loadCarAndLevel(const std::string& levelPath);

    /// Dormant: what a resume from the free-prize reminder would do.
    void onResumeFromNotification(const std::string& title);

    std::unique_ptr<MenuState> menuState;
    std::unique_ptr<GarageState> garageState;
    std::unique_ptr<LevelMapState> levelMapState;
    std::unique_ptr<PreRaceState> preRaceState;
    std::unique_ptr<RaceState> raceState;
    IState* currentState = nullptr;

private:
    void connectStates();
    void coverThenEnter(IState& state);
    void onPlay();
    void startRace();
    void onRaceClosed(bool restart);

    void checkDailyPrize();
    void showDailyPrize(int day);
    void onDailyPrizeClosed(DailyPrizeGUI* window, int prize, bool roulette);
    void showRoulette(const std::string& title = "");
    void onRouletteClosed(RouletteGUIRnedo* window);

    Sprite& stage;
};
