#pragma once

#include "playtest/Command.h"

/// `playtest kills`: plays the campaign on one save folder in a child process, kills it with
/// SIGKILL at random moments, and checks after each kill that every store reads back as the last
/// complete write left it, or as the write under way.
int runKills(Simulator::Options options, Arguments& arguments);
