#pragma once

#include "playtest/Command.h"

/// `playtest race`: plays one race and prints its outcome as a line of JSON.
int runRace(Simulator::Options options, Arguments& arguments);
