#pragma once

#include "playtest/Command.h"

/// `playtest monkey --minutes M`: random play over seeds from the given one, each in a process of
/// its own, from empty saves and rich ones in turn, on screens of several shapes. It prints a line
/// a seed and the screens that were never reached, and fails on a crash, a fault of the game or a
/// trap for the player.
int runMonkey(Simulator::Options options, Arguments& arguments);
