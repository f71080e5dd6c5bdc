// The resources the game reads from its resources folder: the four definition resources
// (record lists as JSON, enciphered with the settings' key) and the stored default enemy.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/gamedata/data_set.h"

namespace gamedata {

inline constexpr const char* kSkillsResource = "SkillsJSON.txt";
inline constexpr const char* kEnemiesResource = "EnemyDatas.txt";
inline constexpr const char* kEquipsResource = "Equips.txt";
inline constexpr const char* kNoSendResource = "mNoSend.txt";
// Not enciphered: an asset of the game, read where no enemy definition fits.
inline constexpr const char* kDefaultEnemyResource = "Prefabs/EnemyData/Enemy001.json";

struct ResourceText {
  std::string name;   // path inside the resources folder
  std::string plain;  // before enciphering
  bool enciphered;
};

// The definition resources are plain JSON lists of the records (no wrapper object), the banned
// words one text joined by "\r\n".
std::vector<ResourceText> PlainResources(const DataSet& data);

// Writes every resource into the folder (creating it), each through a temporary file and a rename,
// leaving a file alone when its content would not change. Returns the problems, empty on success.
std::vector<std::string> WriteResources(const DataSet& data, std::string_view cipherKey,
                                        const std::filesystem::path& folder);

}  // namespace gamedata
