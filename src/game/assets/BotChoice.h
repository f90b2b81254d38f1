#pragma once

#include <string>
#include <vector>

struct LevelData;

/// Which rivals start in a race, and where their files are.
namespace BotChoice {

/// One id for each bot start point, different from each other and from the player's skin as long as
/// there are enough to choose from.
std::vector<std::string> choose(const LevelData& level, int playerSkin);

/// The folder of the application that holds the level's bots, with its closing slash.
std::string folderOf(const LevelData& level);

}  // namespace BotChoice
