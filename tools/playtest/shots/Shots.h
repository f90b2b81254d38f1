#pragma once

#include <string>

#include "playtest/Command.h"
#include "playtest/Player.h"

/// A fresh game, with empty saves and not yet booted, whose screens are saved as pictures.
class Shots : public Player {
public:
    Shots(const Options& options, std::string folder) : Player(options), into(std::move(folder)) {}

    void take(const std::string& name) { saveScreenshot(into + "/" + name + ".png"); }

private:
    std::string into;
};

/// Each of these tours a part of the game.
void shootGarage(Shots& game);
void shootStartUp(Shots& game);
void shootMenu(Shots& game);
void shootRace(Shots& game);
void shootLevelMap(Shots& game);

/// `playtest shots DIR [--only TOUR]`
int runShots(Simulator::Options options, Arguments& arguments);
