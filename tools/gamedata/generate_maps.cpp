// The map nodes and the banned nickname words, and GenerateDataSet.
//
// maps.json, read by the map screen:
//   {
//     "places": [                     the 39 map nodes of a tier, place 1 first
//       { "mapID": 1,                 place 1 to 39; the map id is place + 39 x (tier - 1)
//         "EnemyIDS": ["Enemy001"],   enemy numbers the waves draw from (figure and shown name),
//                                     each one of Enemy001 to Enemy039
//         "enemyLevs": [1, 2, 3],     allowed enemy levels, ascending; the last one is the team
//                                     level that unlocks the next map
//         "boEnemys": 1,              enemies per wave (tier 1 only; higher tiers use 4)
//         "eneType": 0,               0 ordinary, 1 elite, 2 boss
//         "attackBG": "map_bg_01" },  battle background picture
//       ... ],
//     "limitBackgrounds": { "AkLimit": "...", "MAKLimit": "...", "BKLimit": "...", "BossLimit": "..." },
//                                     the four limit buttons' pictures, also their battle backgrounds
//     "ladderBackgrounds": ["...", x5] the ladder's battle backgrounds, by floor mod 5
//   }
// Areas are places 1-8, 9-16, 17-24, 25-32 and 33-39.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "tools/gamedata/generator.h"
#include "tools/gamedata/knobs.h"

namespace gamedata {
namespace {

struct LevelSpan {
  int first, last, rank;
};

// Places 1 to 30 take ten levels per three places: an ordinary map on levels x1-x3, an elite map
// on x4-x6 and a boss map on x7-x10, which are the levels whose elites and bosses drop the skill
// the map shows. Above level 100 the drop table groups levels differently:
constexpr LevelSpan kTopPlaces[] = {
    {101, 103, 0}, {104, 106, 1}, {107, 110, 2}, {111, 113, 0}, {114, 115, 1},
    {116, 117, 2}, {118, 119, 1}, {120, 120, 1}, {120, 120, 2},
};

LevelSpan PlaceSpan(int place) {
  if (place > 30) return kTopPlaces[place - 31];
  const int block = (place - 1) / 3, within = (place - 1) % 3;
  const int base = block * 10;
  if (within == 0) return {base + 1, base + 3, 0};
  if (within == 1) return {base + 4, base + 6, 1};
  return {base + 7, base + 10, 2};
}

int PerWave(int place) {
  using namespace knobs;
  if (place == 1) return kPerWaveFirst;
  if (place <= 3) return kPerWaveUntil3;
  if (place <= 6) return kPerWaveUntil6;
  return kPerWaveRest;
}

std::string EnemyFigure(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "Enemy%03d", n);
  return text;
}

}  // namespace

MapSet GenerateMaps() {
  MapSet maps;
  for (int place = 1; place <= 39; ++place) {
    const LevelSpan span = PlaceSpan(place);
    MapPlace p;
    p.mapID = place;
    // Three neighbouring figures per place, so the cast changes as the maps go on.
    for (int k = 0; k < 3; ++k) p.EnemyIDS.push_back(EnemyFigure((place - 1 + k) % 39 + 1));
    for (int level = span.first; level <= span.last; ++level) p.enemyLevs.push_back(level);
    p.boEnemys = PerWave(place);
    p.eneType = span.rank;
    char bg[16];
    std::snprintf(bg, sizeof bg, "map_bg_%02d", place);
    p.attackBG = bg;
    maps.places.push_back(std::move(p));
  }
  maps.limitBackgrounds = {
      {"AkLimit", "limit_ak"}, {"MAKLimit", "limit_mak"}, {"BKLimit", "limit_bk"}, {"BossLimit", "limit_boss"}};
  for (int i = 0; i < 5; ++i) maps.ladderBackgrounds.push_back("sky_bg_" + std::to_string(i));
  return maps;
}

std::vector<std::string> GenerateBannedWords() {
  std::vector<std::string> words = {
      "管理员", "系统", "客服", "官方", "运营", "版主", "超级管理员", "系统管理员", "游戏管理员",
      "官方客服", "客服人员", "系统消息", "系统公告", "官方公告", "游戏运营", "客服中心",
  };
  // Latin forms in lower case, upper case and with a capital first letter.
  for (const char* latin : {"admin", "administrator", "system", "gm", "kefu", "guanliyuan", "xitong", "guanfang",
                            "service", "official", "moderator"}) {
    std::string lower = latin, upper = latin, capital = latin;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
    for (const std::string& w : {lower, upper, capital}) {
      if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
    }
  }
  return words;
}

DataSet GenerateDataSet() {
  DataSet data;
  data.skills = GenerateSkills();
  data.enemies = GenerateEnemies();
  data.equips = GenerateEquips();
  data.bannedWords = GenerateBannedWords();
  data.defaultEnemy = GenerateDefaultEnemy();
  data.maps = GenerateMaps();
  return data;
}

}  // namespace gamedata
