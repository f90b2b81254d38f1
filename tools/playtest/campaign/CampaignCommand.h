#pragma once

#include "playtest/Command.h"

/// `playtest campaign`: plays from empty saves to the last level, and prints a line a race.
int runCampaign(Simulator::Options options, Arguments& arguments);
