// The game's definition data set as the data tools hold it (skills, enemies, equipment, banned
// words, the stored default enemy and the map nodes), and its files in the data folder.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "state/records_combat.h"
#include "state/records_item.h"
#include "state/records_skill.h"

namespace gamedata {

// One map node of the map screen: a place 1 to 39 of a difficulty tier. The members are named
// after the node's fields so that the map screen reads them one to one.
struct MapPlace {
  int mapID = 0;                       // place 1 to 39
  std::vector<std::string> EnemyIDS;   // enemy numbers the waves draw from (figure and name)
  std::vector<int> enemyLevs;          // allowed enemy levels; the last is the unlock level
  int boEnemys = 0;                    // enemies per wave, 1 to 4
  int eneType = 0;                     // enemy rank: 0 ordinary, 1 elite, 2 boss
  std::string attackBG;                // battle background picture
};

struct MapSet {
  std::vector<MapPlace> places;
  // Launcher name ("AkLimit", "MAKLimit", "BKLimit", "BossLimit") to its picture, which is also
  // the battle background of that limit challenge.
  std::vector<std::pair<std::string, std::string>> limitBackgrounds;
  // The ladder's five battle backgrounds, chosen by floor mod 5.
  std::vector<std::string> ladderBackgrounds;
};

struct DataSet {
  std::vector<state::SkillEntity> skills;     // resource "SkillsJSON", in resource order
  std::vector<state::EnemyData> enemies;      // resource "EnemyDatas"
  std::vector<state::Item> equips;            // resource "Equips"
  std::vector<std::string> bannedWords;       // resource "mNoSend"
  state::EnemyData defaultEnemy;              // the stored definition "Prefabs/EnemyData/Enemy001"
  MapSet maps;
};

inline constexpr const char* kSkillsFile = "skills.json";
inline constexpr const char* kEnemiesFile = "enemies.json";
inline constexpr const char* kEquipsFile = "equips.json";
inline constexpr const char* kBannedWordsFile = "banned_words.json";
inline constexpr const char* kDefaultEnemyFile = "default_enemy.json";
inline constexpr const char* kMapsFile = "maps.json";

// The data folder's files (name, text) in the form the generator writes and the folder keeps:
// the record lists as the records' JSON codec writes them, the rest as indented JSON.
std::vector<std::pair<std::string, std::string>> RenderDataFiles(const DataSet& data);

struct LoadResult {
  DataSet data;
  // One line per file that is missing or not in its form ("skills.json: [3].seLevel: ..."),
  // including members that the records do not have (which the codec would silently ignore).
  std::vector<std::string> problems;
};

LoadResult LoadDataSet(const std::filesystem::path& folder);

// A copy that shares no equipment part with the original (Item copies share them otherwise).
DataSet DeepCopy(const DataSet& data);

}  // namespace gamedata
