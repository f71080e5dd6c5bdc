// What the program does before its first frame: settings, data folder, log, random seed, scenes.
#pragma once

#include <filesystem>
#include <string>

#include "app/options.h"

namespace app {

// Returns an error message for the player, or an empty text when the game can start.
std::string StartGame(const Options& options, const std::filesystem::path& programFolder);

}  // namespace app
