#pragma once

#include <string>

#include "playtest/Command.h"

class RaceWorld;

/// Draws the open level from end to end into a PNG, in rows, with the race's own view. A red line
/// shows the way that the player's car takes with no button pressed, and a blue one the bottom edge
/// of the camera. The race is restarted.
void saveOverview(Simulator& sim, RaceWorld& world, const std::string& pngPath);

/// The command that does so for a baked map such as "1" or "smart2/5".
int runOverview(Simulator::Options options, Arguments& arguments);
