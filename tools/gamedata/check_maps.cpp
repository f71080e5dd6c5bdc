// Checks of the map nodes and the banned nickname words, and CheckDataSet.
#include <algorithm>
#include <cstdio>
#include <set>

#include "state/data_manager.h"
#include "tools/gamedata/checker.h"

namespace gamedata {
namespace {

// Checks each map place by itself and against the one before it, then holds the places against the
// skill drop tables read from the DataManager singleton, and goes on to the background pictures
// and the banned words. CheckDataSet at the end runs the checks of the whole data set one after
// another on a single message list, and an empty list means none of them found a problem.
constexpr int kPlaces = 39;

std::string EnemyNumber(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "Enemy%03d", n);
  return text;
}

// Enemy001 to Enemy039: the numbers that have a display name and a figure.
bool NamedEnemy(const std::string& no) {
  // kPlaces serves as the number of named enemies as well as of maps, so changing it moves both
  // limits. Comparing with the built text refuses near misses such as "Enemy1" or "enemy001".
  for (int n = 1; n <= kPlaces; ++n) {
    if (no == EnemyNumber(n)) return true;
  }
  return false;
}

}  // namespace

void CheckMaps(const DataSet& data, std::vector<std::string>& out) {
  const auto& places = data.maps.places;
  if (places.size() != kPlaces) out.push_back("maps: there must be 39 places, not " + std::to_string(places.size()));

  // Runs over the places that are there, so a wrong count still gets each of them checked.
  for (std::size_t i = 0; i < places.size(); ++i) {
    const MapPlace& p = places[i];
    const std::string where = "maps: place " + std::to_string(i + 1) + ": ";
    const auto bad = [&](const std::string& what) { out.push_back(where + what); };
    if (p.mapID != static_cast<int>(i) + 1) bad("mapID must be " + std::to_string(i + 1) + " (places in order)");
    if (p.EnemyIDS.empty()) bad("EnemyIDS is empty");
    for (const auto& no : p.EnemyIDS) {
      if (!NamedEnemy(no)) bad("enemy number \"" + no + "\" is not one of Enemy001 to Enemy039");
    }
    if (p.enemyLevs.empty()) bad("enemyLevs is empty (its last entry unlocks the next map)");
    for (std::size_t k = 0; k < p.enemyLevs.size(); ++k) {
      if (p.enemyLevs[k] < 1 || p.enemyLevs[k] > 120) bad("enemy level " + std::to_string(p.enemyLevs[k]) + " is not 1 to 120");
      // The order is strict: 10, 20 passes, while 10, 10 is reported.
      if (k > 0 && p.enemyLevs[k] <= p.enemyLevs[k - 1])
        bad("enemyLevs must ascend: the last entry is the unlock level");
    }
    if (p.boEnemys < 1 || p.boEnemys > 4) bad("boEnemys must be 1 to 4 (four enemy slots)");
    if (p.eneType < 0 || p.eneType > 2) bad("eneType must be 0 ordinary, 1 elite or 2 boss");
    if (p.attackBG.empty()) bad("attackBG (the battle background) is empty");
    // The team has one or two heroes until place 4 asks for a third and place 7 for a fourth.
    const int heroes = i < 3 ? 2 : i < 6 ? 3 : 4;
    if (p.boEnemys > heroes)
      bad(std::to_string(p.boEnemys) + " enemies per wave against a team of at most " + std::to_string(heroes) +
          " new heroes");
    // Both lists are tested first because front and back need at least one entry. Starting exactly
    // at the previous unlock level is allowed: after a place ending at 20, this one may begin at
    // 20 but not at 19.
    if (i > 0 && !p.enemyLevs.empty() && !places[i - 1].enemyLevs.empty() &&
        p.enemyLevs.front() < places[i - 1].enemyLevs.back())
      bad("its levels start below the unlock level of the place before");
  }
  if (!places.empty() && (places[0].enemyLevs.empty() || places[0].enemyLevs.front() != 1))
    out.push_back("maps: place 1 must start at level 1, where a new hero stands");

  // A map that shows a skill drops it: its elites or bosses are of levels whose enemy number drops
  // that skill. And every skill of the enemy drop table drops somewhere.
  const auto& dm = state::DataManager::GetInstance();
  // Gathers what elite and boss places can drop; ordinary places (eneType 0) are left out.
  std::set<std::string> reachable;
  for (const MapPlace& p : places) {
    if (p.eneType < 1) continue;
    for (int level : p.enemyLevs) {
      // The drop is looked up by level and not by EnemyIDS: level 20 asks for Enemy020, the same
      // text CheckEnemies demands as the mrNO of a level-20 definition.
      if (auto skill = dm.GetSkillStrByEneNo(EnemyNumber(level)); !skill.empty()) reachable.insert(skill);
    }
  }
  for (const MapPlace& p : places) {
    const std::string shown = dm.GetSkillStrByMapID(p.mapID);
    if (shown.empty()) continue;
    const std::string where = "maps: place " + std::to_string(p.mapID) + " shows " + shown + " but ";
    if (p.eneType < 1) out.push_back(where + "has no elites or bosses to drop it");
    // Each level of the place must drop the shown skill, so one matching level is not enough, and
    // each level that differs gets its own message.
    for (int level : p.enemyLevs) {
      const std::string drops = dm.GetSkillStrByEneNo(EnemyNumber(level));
      if (drops != shown)
        out.push_back(where + "its level-" + std::to_string(level) + " enemies drop " +
                      (drops.empty() ? std::string("nothing") : drops));
    }
  }
  // Several enemy numbers may drop the same skill; the set makes an unreachable one show up once.
  std::set<std::string> dropSkills;
  for (const auto& [enemy, skill] : dm.eneWDic) dropSkills.insert(skill);
  for (const auto& skill : dropSkills) {
    if (!reachable.contains(skill))
      out.push_back("maps: no elite or boss place has the levels that drop " + skill);
  }

  const char* launchers[] = {"AkLimit", "MAKLimit", "BKLimit", "BossLimit"};
  const auto& limit = data.maps.limitBackgrounds;
  for (const char* name : launchers) {
    const auto found = std::find_if(limit.begin(), limit.end(), [&](const auto& e) { return e.first == name; });
    if (found == limit.end() || found->second.empty())
      out.push_back(std::string("maps: limitBackgrounds has no picture for ") + name);
  }
  // With the four names found above, a count of four rules out extra entries.
  if (limit.size() != std::size(launchers)) out.push_back("maps: limitBackgrounds must name exactly the four launchers");
  const auto& ladder = data.maps.ladderBackgrounds;
  if (ladder.size() != 5 || std::any_of(ladder.begin(), ladder.end(), [](const auto& s) { return s.empty(); }))
    out.push_back("maps: ladderBackgrounds must hold five pictures (floor mod 5)");
}

void CheckBannedWords(const DataSet& data, std::vector<std::string>& out) {
  const auto& words = data.bannedWords;
  std::set<std::string> seen;
  for (const auto& w : words) {
    // The resource joins the words with "\r\n" and the loader splits there again.
    if (w.empty()) out.push_back("banned words: an empty word");
    if (w.find_first_of("\r\n") != std::string::npos) out.push_back("banned words: \"" + w + "\" holds a line break");
    // This insert also fills seen for the lookup of required words below, so it has to run for
    // faulty words too.
    if (!seen.insert(w).second) out.push_back("banned words: \"" + w + "\" is listed twice");
  }
  // The refusal is a whole-name match, so each written form is its own entry.
  for (const char* must : {"管理员", "系统", "客服", "官方", "admin", "Admin", "ADMIN", "system", "System", "SYSTEM",
                           "GM", "gm"}) {
    if (!seen.contains(must)) out.push_back(std::string("banned words: \"") + must + "\" is missing");
  }
}

// The order of the calls is the order of the messages. The checks lean on each other: CheckEnemies
// skips map levels outside 1 to 120 because CheckMaps reports them.
std::vector<std::string> CheckDataSet(const DataSet& data) {
  std::vector<std::string> problems;
  CheckSkills(data, problems);
  CheckEnemies(data, problems);
  CheckEquips(data, problems);
  CheckMaps(data, problems);
  CheckBannedWords(data, problems);
  return problems;
}

}  // namespace gamedata
