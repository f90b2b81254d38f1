#pragma once

#include <string>

class RaceWorld;
class Simulator;

/// Draws the open level from end to end into a PNG, in rows, with the race's own view. A red line
/// shows the way that the player's car takes with no button pressed, and a blue one the bottom edge
/// of the camera. The race is restarted.
void saveOverview(Simulator& sim, RaceWorld& world, const std::string& pngPath);

/// The same for a baked map such as "1" or "smart2/5", on a simulator of its own.
void saveOverview(const std::string& map, const std::string& pngPath);
