// The play-through: a new player in the real main scene, driven by taps as a player would drive it.
// It recruits whenever it can, wears the better pieces it wins, keeps auto battle on and always
// fights the highest unlocked map of the first tier; it reports each map as it is cleared (the next
// map unlocked).
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace autoplay {

struct Options {
  std::uint32_t seed = 1;
  // Stop once this many maps of the first tier are cleared (1 to 39).
  int maps = 39;
  // Give up when one map takes more battles than this, or the run more game hours.
  int maxBattlesPerMap = 20000;
  double maxGameHours = 1000;
  // The definition sources (data/).
  std::filesystem::path dataDir;
  // Where the save lives during the run; a fresh temporary folder when empty (removed afterwards).
  std::filesystem::path workDir;
  // One line per map cleared and the summary line; nothing when null.
  std::ostream* out = nullptr;
  // One line per battle (map, won, game seconds since the last result, team level); nothing when null.
  std::ostream* trace = nullptr;
};

struct MapCleared {
  int map = 0;
  int battles = 0;         // battles fought on the map
  double gameMinutes = 0;  // game time from its first launch to the win that unlocked the next
  int teamLevel = 0;
};

struct Result {
  std::vector<MapCleared> maps;
  int battles = 0;
  int wins = 0;
  double gameHours = 0;
  // Wall-clock seconds of the run, for the speed figure.
  double wallSeconds = 0;
  // Empty when the asked maps were cleared, else why the run stopped.
  std::string stopped;
  // Error lines the game logged.
  std::vector<std::string> errors;
  // Autosaves whose summary upload found no game server (the run has none).
  int uploadsWithoutServer = 0;
  // Attribute points the player spent and confirmed on the attribute-point screen.
  int pointsSpent = 0;
};

// The player's heroes in recruiting order (recruit buttons 1 to 6): the warrior first, whose level
// milestones bring the later recruit points.
inline constexpr int kRecruitOrder[] = {1, 2, 3, 4, 5, 6};

Result Run(const Options& options);

}  // namespace autoplay
