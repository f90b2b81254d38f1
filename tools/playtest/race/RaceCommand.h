#pragma once

#include "playtest/Command.h"

/// `playtest race`: plays one race and prints its outcome as a line of JSON. It can keep
/// screenshots, and record the sound output from the countdown on, with a pause in the race if
/// asked.
int runRace(Simulator::Options options, Arguments& arguments);
