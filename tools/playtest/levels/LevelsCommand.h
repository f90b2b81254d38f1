#pragma once

#include "playtest/Command.h"

/// `playtest levels`: examines the maps that are named, or all, and prints a line for each.
int runLevels(Simulator::Options options, Arguments& arguments);
