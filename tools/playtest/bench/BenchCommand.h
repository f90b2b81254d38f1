#pragma once

#include "playtest/Command.h"

/// `playtest bench`: measures the speed and the memory of the game on its heaviest level, and
/// prints them as one JSON line. Each figure comes from a fresh process of its own.
int runBench(Simulator::Options options, Arguments& arguments);
